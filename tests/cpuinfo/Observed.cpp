#include "Observed.h"

#include <windows.h>
#include <objbase.h>

namespace {

CallLog* activeLog = nullptr;

}  // namespace

void LogCall(const std::string& call) {
    if (activeLog) activeLog->calls_.push_back(call);
}

// The replacements log and forward to the real functions.
struct CallLogHooks {
    static void WINAPI Uninitialize() {
        LogCall("CoUninitialize");
        reinterpret_cast<decltype(&CoUninitialize)>(activeLog->uninitialize_->Original())();
    }
    static HRESULT WINAPI Initialize(void* reserved, DWORD model) {
        LogCall("CoInitializeEx");
        return reinterpret_cast<decltype(&CoInitializeEx)>(activeLog->initialize_->Original())(reserved, model);
    }
    static HRESULT WINAPI Security(PSECURITY_DESCRIPTOR descriptor, LONG count, SOLE_AUTHENTICATION_SERVICE* services,
                                   void* reserved1, DWORD authentication, DWORD impersonation, void* list,
                                   DWORD capabilities, void* reserved3) {
        LogCall("CoInitializeSecurity");
        return reinterpret_cast<decltype(&CoInitializeSecurity)>(activeLog->security_->Original())(
            descriptor, count, services, reserved1, authentication, impersonation, list, capabilities, reserved3);
    }
};

CallLog::CallLog() {
    activeLog = this;
    uninitialize_ = std::make_unique<ImportHook>("ole32.dll", "CoUninitialize",
                                                 reinterpret_cast<void*>(&CallLogHooks::Uninitialize));
    initialize_ = std::make_unique<ImportHook>("ole32.dll", "CoInitializeEx",
                                               reinterpret_cast<void*>(&CallLogHooks::Initialize));
    security_ = std::make_unique<ImportHook>("ole32.dll", "CoInitializeSecurity",
                                             reinterpret_cast<void*>(&CallLogHooks::Security));
}

CallLog::~CallLog() {
    security_.reset();
    initialize_.reset();
    uninitialize_.reset();
    activeLog = nullptr;
}

bool CallLog::Installed() const {
    return uninitialize_->Installed() && initialize_->Installed() && security_->Installed();
}

bool ObservedProcessorInfo::Connect(const Text& nameSpace, const Text& query) {
    return ProcessorInfo::Connect(nameSpace_.empty() ? nameSpace : Text(nameSpace_), query);
}

void ObservedProcessorInfo::Disconnect() {
    LogCall("Disconnect");
    ProcessorInfo::Disconnect();
}

bool ComInitialisedOnThisThread() {
    // S_OK only on a thread that was in no apartment; undo what the probe did either way.
    const HRESULT probe = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(probe)) CoUninitialize();
    return probe != S_OK;
}
