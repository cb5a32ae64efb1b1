#pragma once
// A WMI of the test's own, where the real one cannot show what it was given, be made to
// fail at a chosen step or deliver a chosen set of processor objects. While a FakeWmi is
// alive, CoCreateInstance hands out its locator; the locator's services and enumerator
// and the objects the enumerator delivers write their calls to the live CallLog.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ImportHook.h"

// What one delivered object's Get writes into the VARIANT it is given.
struct FakeAnswer {
    VARTYPE type = VT_EMPTY;
    std::int32_t integer = 0;  // for VT_I4
    std::wstring text;         // for VT_BSTR, handed over as a new COM string
};

// The results each step answers, and what the enumerator delivers.
struct FakeWmiScript {
    HRESULT create = S_OK;
    HRESULT connect = S_OK;
    HRESULT blanket = S_OK;
    HRESULT query = S_OK;
    // Next delivers one object per call, numbered from 1, answering Get with these in
    // order; then it delivers none and reports `countAfterObjects`.
    std::vector<FakeAnswer> objects{};
    std::uint32_t countAfterObjects = 0;
};

// What the Connect steps were given.
struct FakeWmiSeen {
    CLSID classId{};
    IID interfaceId{};
    DWORD context = 0;
    std::vector<std::uintptr_t> connectArguments;  // after the namespace
    std::wstring nameSpace;
    std::vector<std::uintptr_t> blanketArguments;  // after the proxy
    std::wstring language;
    std::wstring query;
    std::vector<std::uintptr_t> queryArguments;  // after the query text
};

// Stands in for CoCreateInstance and CoSetProxyBlanket while alive; one at a time.
//
// Logged calls, in the words the tests compare:
//   "ConnectServer", "CoSetProxyBlanket", "ExecQuery", "Release locator|services|enumerator"
//   "Next(FFFFFFFF, 1, &object, &count)"    timeout and count in hex; a null out-parameter reads "null"
//   "object 2 Get(\"Name\", 0, 16 spaces, null, null)"   the name as its COM string holds it
//   "object 2 Release"
//   "pumped mark 2"                          see PostMark
class FakeWmi {
public:
    explicit FakeWmi(FakeWmiScript script);
    FakeWmi(const FakeWmi&) = delete;
    FakeWmi& operator=(const FakeWmi&) = delete;
    ~FakeWmi();

    bool Installed() const;
    const FakeWmiSeen& Seen() const;

    // The fake interfaces, as the plain addresses ProcessorInfo holds.
    static std::uintptr_t Locator();
    static std::uintptr_t Services();
    static std::uintptr_t Enumerator();

    // Messages show where the thread's queue is served: each object's Release posts mark
    // `number` of the object to a message-only window of the fake, whose procedure logs
    // it when a pump dispatches it. A test may post one of its own, with number 0.
    void PostMark(std::uintptr_t number) const;
    // Logs "still queued mark N" for each mark no pump has dispatched, and removes it.
    void LogMarksStillQueued() const;

private:
    ImportHook create_;
    ImportHook blanket_;
    HWND window_ = nullptr;
};

// The log words of one Next call as the walk makes it: wait forever, one object, both
// out-parameters given.
inline const char kNextOfOne[] = "Next(FFFFFFFF, 1, &object, &count)";
