#include "job/menu/SelectionServer.h"

#include <windows.h>
#include <ole2.h>

#include <string>

#include "job/menu/SelectionTarget.h"
#include "text/SameIgnoringCase.h"
#include "win/ClassRegistration.h"
#include "win/ComApartment.h"
#include "win/PumpMessages.h"
#include "win/UniqueHandle.h"

namespace {

// Serves the calls that reach the apartment until the condition holds or the time is up.
template <typename Condition>
void ServeUntil(const Condition& condition, unsigned waitMs) {
    const ULONGLONG deadline = GetTickCount64() + waitMs;
    while (!condition()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
}

// Explorer lets go at once; one that does not is not waited for longer than this.
constexpr unsigned kLetGoWaitMs = 5000;

// Serves one drop in an apartment of the calling thread, which ends with it.
std::optional<std::vector<WideText>> ServeInApartment(const CLSID& id, unsigned waitMs) {
    const ComApartment apartment;
    if (!apartment.Entered()) return std::nullopt;
    const UniqueComReference<SelectionTarget> target = SelectionTarget::Make();
    const UniqueComReference<TargetFactory> factory = TargetFactory::Make(target);
    ClassRegistration registration(id, factory.get());
    if (!registration.Registered()) return std::nullopt;
    ServeUntil([&] { return target.get()->Paths().has_value(); }, waitMs);
    registration.Revoke();
    factory.get()->Stop();
    // The caller lets go of the object once Drop has returned, and that Release still comes to
    // this apartment: it is served before the apartment goes, as a server ends once its
    // objects are released, rather than left to a disconnected stub.
    if (target.get()->Paths()) ServeUntil([&] { return target.get()->HeldOnlyOnce(); }, kLetGoWaitMs);
    // Whatever a caller still holds reaches nothing from now on.
    CoDisconnectObject(target.get(), 0);
    CoDisconnectObject(factory.get(), 0);
    return target.get()->Paths();
}

struct ServedDrop {
    CLSID id;
    unsigned waitMs;
    std::optional<std::vector<WideText>> paths;
};

DWORD WINAPI ServeOnItsThread(void* parameter) {
    ServedDrop& served = *static_cast<ServedDrop*>(parameter);
    served.paths = ServeInApartment(served.id, served.waitMs);
    return 0;
}

}  // namespace

bool StartedByCom(const std::vector<WideText>& arguments) {
    if (arguments.empty()) return false;
    const std::wstring& last = arguments.back().units;
    return SameIgnoringCase(last, std::wstring(L"-Embedding")) || SameIgnoringCase(last, std::wstring(L"/Embedding"));
}

// The apartment is a thread's of its own, which ends before the packing begins. A call that
// COM's RPC runtime took in before the apartment was left is posted to the apartment's window
// as a message of its thread; Wine's ole32 runs such a message on whichever apartment that
// thread is in when it next pumps, and with none it reads through a null apartment (a page
// fault at 0xC0). The packing pumps messages for its icon and its turn, so the thread that
// packs must never have served: a message left for a thread that has ended is never run.
std::optional<std::vector<WideText>> ServeOneDrop(const WideText& clsid, unsigned waitMs) {
    ServedDrop served{CLSID{}, waitMs, std::nullopt};
    if (FAILED(CLSIDFromString(clsid.CStr(), &served.id))) return std::nullopt;
    const UniqueHandle thread(CreateThread(nullptr, 0, &ServeOnItsThread, &served, 0, nullptr));
    if (!thread) return std::nullopt;
    WaitForSingleObject(thread.get(), INFINITE);
    return served.paths;
}
