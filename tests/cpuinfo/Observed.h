#pragma once
// Seams for watching a ProcessorInfo from outside: the COM calls that decide the thread's
// COM state, its own Disconnect calls, and a Connect that can be sent to a bad namespace.
#include <memory>
#include <string>
#include <vector>

#include "support/ImportHook.h"
#include "cpuinfo/ProcessorInfo.h"

// While alive, logs in order every CoUninitialize, CoInitializeEx and CoInitializeSecurity
// that this program makes, every Disconnect of an ObservedProcessorInfo and whatever a test
// adds with LogCall.
class CallLog {
public:
    CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;
    ~CallLog();

    bool Installed() const;
    std::vector<std::string> Calls() const { return calls_; }

private:
    friend void LogCall(const std::string& call);
    friend struct CallLogHooks;
    std::vector<std::string> calls_;
    std::unique_ptr<ImportHook> uninitialize_, initialize_, security_;
};

// Appends to the live CallLog, if any.
void LogCall(const std::string& call);

// Its getters connect to `nameSpace` (with their own query) instead of root\CIMV2 when it
// is not empty; its Disconnect calls are logged.
class ObservedProcessorInfo : public ProcessorInfo {
public:
    explicit ObservedProcessorInfo(std::string nameSpace = {}) : nameSpace_(std::move(nameSpace)) {}
    bool Connect(const Text& nameSpace, const Text& query) override;
    void Disconnect() override;

private:
    std::string nameSpace_;
};

// True when this thread is inside a COM apartment. Makes COM calls of its own, so take the
// log's Calls() before asking.
bool ComInitialisedOnThisThread();
