#include "cpuinfo/ProcessorInfo.h"

#include <windows.h>
#include <objbase.h>

#include "cpuinfo/ComText.h"
#include "cpuinfo/InterfaceCall.h"
#include "cpuinfo/UniqueInterface.h"

namespace {

// Method slots of the WMI interfaces, as Windows publishes them.
constexpr std::int32_t kConnectServerSlot = 3;  // IWbemLocator
constexpr std::int32_t kExecQuerySlot = 20;     // IWbemServices

constexpr std::uintptr_t kForwardOnlyReturnImmediately = 32 | 16;  // WBEM_FLAG_*

// Locator, services and enumerator of one connection, owned until it is complete.
struct Connection {
    UniqueInterface locator;
    UniqueInterface services;
    UniqueInterface enumerator;
};

bool Succeeded(HRESULT result) { return result == 0; }  // S_FALSE counts as failure too

bool OpenConnection(Connection& connection, const Text& nameSpace, const Text& query) {
    const GUID classId = ClsidFromText(Text("{4590f811-1d3a-11d0-891f-00aa004b2e24}"));
    const GUID interfaceId = IidFromText(Text("{dc12a687-737f-11cf-884d-00aa004b2e24}"));
    if (!Succeeded(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId,
                                    reinterpret_cast<void**>(connection.locator.put())))) {
        return false;
    }

    const UniqueBstr resource = TextToBstr(nameSpace);
    // Current user, default locale, no authority, no context.
    if (!Succeeded(CallInterfaceMethod(connection.locator.get(), kConnectServerSlot,
                                       reinterpret_cast<std::uintptr_t>(resource.get()), 1,
                                       0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                       reinterpret_cast<std::uintptr_t>(connection.services.put()), 1))) {
        return false;
    }

    if (!Succeeded(CoSetProxyBlanket(reinterpret_cast<IUnknown*>(connection.services.get()),
                                     RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                     RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                                     EOAC_NONE))) {
        return false;
    }

    const UniqueBstr language = TextToBstr(Text("WQL"));
    const UniqueBstr queryText = TextToBstr(query);
    return Succeeded(CallInterfaceMethod(connection.services.get(), kExecQuerySlot,
                                         reinterpret_cast<std::uintptr_t>(language.get()), 1,
                                         reinterpret_cast<std::uintptr_t>(queryText.get()), 1,
                                         kForwardOnlyReturnImmediately, 1, 0, 1,
                                         reinterpret_cast<std::uintptr_t>(connection.enumerator.put()), 1));
}

}  // namespace

void ProcessorInfoDeleter::operator()(ProcessorInfo* info) const {
    info->Destroy();
    delete info;
}

ProcessorInfoPtr MakeProcessorInfo() { return ProcessorInfoPtr(new ProcessorInfo()); }

void ProcessorInfo::Destroy() {}

ProcessorInfoPtr ProcessorInfo::Copy() const {
    ProcessorInfoPtr copy = MakeProcessorInfo();
    copy->securityInitialised = securityInitialised;
    copy->locator = locator;
    copy->services = services;
    copy->enumerator = enumerator;
    return copy;
}

bool ProcessorInfo::Connect(const Text& nameSpace, const Text& query) {
    // Whatever apartment the thread was in, this cycle runs in the multithreaded one.
    CoUninitialize();
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (securityInitialised == 0) {
        // A later object of the process calls it again; COM's refusal then is harmless.
        CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                             RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
        securityInitialised = 1;
    }

    bool connected = false;
    {
        Connection connection;
        connected = OpenConnection(connection, nameSpace, query);
        if (connected) {
            locator = connection.locator.release();
            services = connection.services.release();
            enumerator = connection.enumerator.release();
        }
        // A half-made connection releases what it got here, while COM is still up.
    }
    if (!connected) CoUninitialize();
    return connected;
}

void ProcessorInfo::Disconnect() {
    ReleaseInterface(locator);
    ReleaseInterface(enumerator);
    ReleaseInterface(services);
    CoUninitialize();
}
