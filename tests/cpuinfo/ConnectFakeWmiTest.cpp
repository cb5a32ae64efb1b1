// Connect against a WMI of the test's own, where the real one cannot show what it was
// given or be made to fail at a chosen step.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ImportHook.h"
#include "Observed.h"
#include "cpuinfo/ProcessorInfo.h"

namespace {

using Word = std::uintptr_t;
using Calls = std::vector<std::string>;

// The results each step answers.
struct Script {
    HRESULT create = S_OK;
    HRESULT connect = S_OK;
    HRESULT blanket = S_OK;
    HRESULT query = S_OK;
};
Script script;

// What the steps were given.
struct Seen {
    CLSID classId{};
    IID interfaceId{};
    DWORD context = 0;
    std::vector<Word> connectArguments;  // after the namespace
    std::wstring nameSpace;
    std::vector<Word> blanketArguments;  // after the proxy
    std::wstring language;
    std::wstring query;
    std::vector<Word> queryArguments;  // after the query text
};
Seen seen;

std::wstring Copied(Word bstr) { return bstr ? std::wstring(reinterpret_cast<const wchar_t*>(bstr)) : L"(null)"; }

struct FakeInterface {
    const Word* table;
    const char* name;
};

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

const Word kLocatorTable[] = {0, 0, reinterpret_cast<Word>(&Release<kLocator>), reinterpret_cast<Word>(&ConnectServer)};
const Word kServicesTable[] = {0, 0, reinterpret_cast<Word>(&Release<kServices>), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, reinterpret_cast<Word>(&ExecQuery)};
const Word kEnumeratorTable[] = {0, 0, reinterpret_cast<Word>(&Release<kEnumerator>)};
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

// The fake WMI stands in for CoCreateInstance and CoSetProxyBlanket while alive.
class FakeWmi {
public:
    explicit FakeWmi(Script steps)
        : create_("ole32.dll", "CoCreateInstance", reinterpret_cast<void*>(&CreateInstance)),
          blanket_("ole32.dll", "CoSetProxyBlanket", reinterpret_cast<void*>(&SetProxyBlanket)) {
        script = steps;
        seen = {};
    }
    bool Installed() const { return create_.Installed() && blanket_.Installed(); }

private:
    ImportHook create_;
    ImportHook blanket_;
};

TEST(ConnectWithFakeWmi, PassesWhatEachStepNeedsAndDisconnectReleasesAll) {
    ProcessorInfoPtr info = MakeProcessorInfo();
    const FakeWmi wmi(Script{});
    ASSERT_TRUE(wmi.Installed());
    const CallLog log;
    ASSERT_TRUE(log.Installed());

    ASSERT_TRUE(info->Connect(Text("root\\CIMV2"), Text("Select * From Win32_Processor")));
    EXPECT_EQ(info->locator, reinterpret_cast<Word>(&locator));
    EXPECT_EQ(info->services, reinterpret_cast<Word>(&services));
    EXPECT_EQ(info->enumerator, reinterpret_cast<Word>(&enumerator));
    info->Disconnect();

    constexpr CLSID kWbemLocator{0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
    constexpr IID kIWbemLocator{0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
    EXPECT_TRUE(IsEqualGUID(seen.classId, kWbemLocator));
    EXPECT_TRUE(IsEqualGUID(seen.interfaceId, kIWbemLocator));
    EXPECT_EQ(seen.context, static_cast<DWORD>(CLSCTX_INPROC_SERVER));
    EXPECT_EQ(seen.nameSpace, L"root\\CIMV2");
    EXPECT_EQ(seen.connectArguments, (std::vector<Word>{0, 0, 0, 0, 0, 0}));
    // Windows authentication, no authorisation, call-level packets, impersonation.
    EXPECT_EQ(seen.blanketArguments, (std::vector<Word>{reinterpret_cast<Word>(&services), 10, 0, 0, 3, 3, 0, 0}));
    EXPECT_EQ(seen.language, L"WQL");
    EXPECT_EQ(seen.query, L"Select * From Win32_Processor");
    EXPECT_EQ(seen.queryArguments, (std::vector<Word>{48, 0}));  // forward-only | return immediately
    EXPECT_EQ(log.Calls(), (Calls{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity", "ConnectServer",
                                  "CoSetProxyBlanket", "ExecQuery", "Release locator", "Release enumerator",
                                  "Release services", "CoUninitialize"}));
}

struct FailedStepCase {
    const char* name;
    Script script;
    Calls afterSecurity;  // the calls between CoInitializeSecurity and the closing CoUninitialize
};

void PrintTo(const FailedStepCase& c, std::ostream* out) { *out << c.name; }

class ConnectFailingAt : public ::testing::TestWithParam<FailedStepCase> {};

// Whatever a failed Connect obtained is released while COM is still up.
TEST_P(ConnectFailingAt, ReleasesWhatItGotBeforeEndingCom) {
    const FailedStepCase& c = GetParam();
    ProcessorInfoPtr info = MakeProcessorInfo();
    const FakeWmi wmi(c.script);
    ASSERT_TRUE(wmi.Installed());
    const CallLog log;
    ASSERT_TRUE(log.Installed());

    EXPECT_FALSE(info->Connect(Text("root\\CIMV2"), Text("Select * From Win32_Processor")));
    Calls expected{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity"};
    expected.insert(expected.end(), c.afterSecurity.begin(), c.afterSecurity.end());
    expected.push_back("CoUninitialize");
    EXPECT_EQ(log.Calls(), expected);
}

constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80041003);  // WBEM_E_ACCESS_DENIED

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectFailingAt,
    ::testing::Values(
        FailedStepCase{"CreateInstance", {.create = REGDB_E_CLASSNOTREG}, {}},
        FailedStepCase{"ConnectServer", {.connect = kAccessDenied}, {"ConnectServer", "Release locator"}},
        // Only exactly 0 is success; S_FALSE fails too.
        FailedStepCase{"ProxyBlanketWithFalse",
                       {.blanket = S_FALSE},
                       {"ConnectServer", "CoSetProxyBlanket", "Release services", "Release locator"}},
        FailedStepCase{"ExecQuery",
                       {.query = kAccessDenied},
                       {"ConnectServer", "CoSetProxyBlanket", "ExecQuery", "Release services", "Release locator"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
