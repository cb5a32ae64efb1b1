#include "FakeWmi.h"

#include <objbase.h>

#include <cstdio>
#include <utility>

#include "Observed.h"
#include "support/Gbk.h"

namespace {

using Word = std::uintptr_t;

FakeWmiScript script;
FakeWmiSeen seen;

std::wstring Copied(Word bstr) { return bstr ? std::wstring(reinterpret_cast<const wchar_t*>(bstr)) : L"(null)"; }

// Interfaces are a method table's address followed by the fake's own fields.
struct FakeInterface {
    const Word* table;
    const char* name;
};

struct FakeObject {
    const Word* table;
    std::size_t number;  // from 1, in delivery order
    FakeAnswer answer;
};

std::vector<FakeObject> objects;
std::size_t delivered = 0;
HWND markWindow = nullptr;
constexpr UINT kMark = WM_APP + 1;

template <const char* Name>
std::uint32_t Release(Word) {
    LogCall(std::string("Release ") + Name);
    return 0;
}

constexpr char kLocator[] = "locator";
constexpr char kServices[] = "services";
constexpr char kEnumerator[] = "enumerator";

HRESULT ConnectServer(Word, Word nameSpace, Word user, Word password, Word locale, Word flags, Word authority,
                      Word context, Word services);
HRESULT ExecQuery(Word, Word language, Word query, Word flags, Word context, Word enumerator);
HRESULT Next(Word, Word timeout, Word count, Word object, Word returned);
HRESULT Get(Word object, Word name, Word flags, Word value, Word type, Word flavour);
std::uint32_t ReleaseObject(Word object);

// IWbemLocator: ConnectServer at 3. IWbemServices: ExecQuery at 20. IEnumWbemClassObject:
// Next at 4. IWbemClassObject: Get at 4. Slots the code must not call stay 0.
const Word kLocatorTable[] = {0, 0, reinterpret_cast<Word>(&Release<kLocator>), reinterpret_cast<Word>(&ConnectServer)};
const Word kServicesTable[] = {0, 0, reinterpret_cast<Word>(&Release<kServices>), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, reinterpret_cast<Word>(&ExecQuery)};
const Word kEnumeratorTable[] = {0, 0, reinterpret_cast<Word>(&Release<kEnumerator>), 0,
                                 reinterpret_cast<Word>(&Next)};
const Word kObjectTable[] = {0, 0, reinterpret_cast<Word>(&ReleaseObject), 0, reinterpret_cast<Word>(&Get)};
FakeInterface locator{kLocatorTable, kLocator};
FakeInterface services{kServicesTable, kServices};
FakeInterface enumerator{kEnumeratorTable, kEnumerator};

HRESULT ConnectServer(Word, Word nameSpace, Word user, Word password, Word locale, Word flags, Word authority,
                      Word context, Word out) {
    LogCall("ConnectServer");
    seen.nameSpace = Copied(nameSpace);
    seen.connectArguments = {user, password, locale, flags, authority, context};
    *reinterpret_cast<Word*>(out) = script.connect == S_OK ? reinterpret_cast<Word>(&services) : 0;
    return script.connect;
}

HRESULT ExecQuery(Word, Word language, Word query, Word flags, Word context, Word out) {
    LogCall("ExecQuery");
    seen.language = Copied(language);
    seen.query = Copied(query);
    seen.queryArguments = {flags, context};
    *reinterpret_cast<Word*>(out) = script.query == S_OK ? reinterpret_cast<Word>(&enumerator) : 0;
    return script.query;
}

std::string HexOf(Word value) {
    char text[24];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
    return text;
}

HRESULT Next(Word, Word timeout, Word count, Word object, Word returned) {
    LogCall("Next(" + HexOf(timeout) + ", " + HexOf(count) + ", " + (object ? "&object" : "null") + ", " +
            (returned ? "&count" : "null") + ")");
    const bool scripted = delivered < objects.size();
    if (object) *reinterpret_cast<Word*>(object) = scripted ? reinterpret_cast<Word>(&objects[delivered++]) : 0;
    // ULONG, 32 bits: the caller's variable may be no wider.
    if (returned) *reinterpret_cast<ULONG*>(returned) = scripted ? 1 : script.countAfterObjects;
    return scripted ? S_OK : 1;  // WBEM_S_FALSE once the objects have run out
}

// How the storage Get was handed looks: the walk passes a COM string of 16 spaces.
std::string DescribeStorage(Word value) {
    if (!value) return "null";
    const BSTR storage = reinterpret_cast<BSTR>(value);
    if (SysStringLen(storage) != 16) return "storage of " + std::to_string(SysStringLen(storage)) + " units";
    for (UINT i = 0; i < 16; ++i) {
        if (storage[i] != L' ') return "16 units, not all spaces";
    }
    return "16 spaces";
}

std::string DescribeName(Word name) {
    if (!name) return "null";
    const BSTR text = reinterpret_cast<BSTR>(name);
    // A name that is no COM string of its own length shows as such.
    std::string quoted(1, '"');
    quoted += Utf8Of(std::wstring(text, SysStringLen(text)));
    quoted += '"';
    if (SysStringLen(text) == static_cast<UINT>(lstrlenW(text))) return quoted;
    return quoted + " (length prefix " + std::to_string(SysStringLen(text)) + ")";
}

HRESULT Get(Word object, Word name, Word flags, Word value, Word type, Word flavour) {
    const FakeObject& self = *reinterpret_cast<const FakeObject*>(object);
    LogCall("object " + std::to_string(self.number) + " Get(" + DescribeName(name) + ", " + HexOf(flags) + ", " +
            DescribeStorage(value) + ", " + (type ? "&type" : "null") + ", " + (flavour ? "&flavour" : "null") + ")");
    if (!value) return E_INVALIDARG;
    VARIANT answer;
    VariantInit(&answer);
    answer.vt = self.answer.type;
    if (self.answer.type == VT_I4) answer.lVal = self.answer.integer;
    if (self.answer.type == VT_BSTR) answer.bstrVal = SysAllocString(self.answer.text.c_str());
    // The walk's storage is a 32-byte COM string, room for the 24 bytes of a VARIANT.
    CopyMemory(reinterpret_cast<void*>(value), &answer, sizeof answer);
    return S_OK;
}

std::uint32_t ReleaseObject(Word object) {
    const std::size_t number = reinterpret_cast<const FakeObject*>(object)->number;
    LogCall("object " + std::to_string(number) + " Release");
    PostMessageW(markWindow, kMark, number, 0);
    return 0;
}

LRESULT CALLBACK MarkWindowProc(HWND window, UINT message, WPARAM number, LPARAM extra) {
    if (message == kMark) {
        LogCall("pumped mark " + std::to_string(number));
        return 0;
    }
    return DefWindowProcW(window, message, number, extra);
}

HWND CreateMarkWindow() {
    constexpr wchar_t kClass[] = L"FakeWmiMarks";
    static const ATOM registered = [&] {
        WNDCLASSW description{};
        description.lpfnWndProc = MarkWindowProc;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = kClass;
        return RegisterClassW(&description);
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HRESULT WINAPI CreateInstance(REFCLSID classId, IUnknown*, DWORD context, REFIID interfaceId, void** out) {
    seen.classId = classId;
    seen.interfaceId = interfaceId;
    seen.context = context;
    *out = script.create == S_OK ? &locator : nullptr;
    return script.create;
}

HRESULT WINAPI SetProxyBlanket(IUnknown* proxy, DWORD authentication, DWORD authorisation, OLECHAR* principal,
                               DWORD level, DWORD impersonation, RPC_AUTH_IDENTITY_HANDLE identity,
                               DWORD capabilities) {
    LogCall("CoSetProxyBlanket");
    seen.blanketArguments = {reinterpret_cast<Word>(proxy), authentication, authorisation,
                             reinterpret_cast<Word>(principal), level, impersonation,
                             reinterpret_cast<Word>(identity), capabilities};
    return script.blanket;
}

}  // namespace

FakeWmi::FakeWmi(FakeWmiScript steps)
    : create_("ole32.dll", "CoCreateInstance", reinterpret_cast<void*>(&CreateInstance)),
      blanket_("ole32.dll", "CoSetProxyBlanket", reinterpret_cast<void*>(&SetProxyBlanket)),
      window_(CreateMarkWindow()) {
    script = std::move(steps);
    seen = {};
    objects.clear();
    for (std::size_t i = 0; i < script.objects.size(); ++i) {
        objects.push_back(FakeObject{kObjectTable, i + 1, script.objects[i]});
    }
    delivered = 0;
    markWindow = window_;
}

FakeWmi::~FakeWmi() {
    // No mark of this fake is left for a later test's pump to dispatch.
    MSG message;
    while (PeekMessageW(&message, window_, kMark, kMark, PM_REMOVE)) {
    }
    if (window_) DestroyWindow(window_);
    markWindow = nullptr;
}

bool FakeWmi::Installed() const { return create_.Installed() && blanket_.Installed() && window_ != nullptr; }

const FakeWmiSeen& FakeWmi::Seen() const { return seen; }

std::uintptr_t FakeWmi::Locator() { return reinterpret_cast<Word>(&locator); }
std::uintptr_t FakeWmi::Services() { return reinterpret_cast<Word>(&services); }
std::uintptr_t FakeWmi::Enumerator() { return reinterpret_cast<Word>(&enumerator); }

void FakeWmi::PostMark(std::uintptr_t number) const { PostMessageW(window_, kMark, number, 0); }

void FakeWmi::LogMarksStillQueued() const {
    MSG message;
    while (PeekMessageW(&message, window_, kMark, kMark, PM_REMOVE)) {
        LogCall("still queued mark " + std::to_string(message.wParam));
    }
}
