// Connect against a WMI of the test's own, where the real one cannot show what it was
// given or be made to fail at a chosen step.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FakeWmi.h"
#include "Observed.h"
#include "cpuinfo/ProcessorInfo.h"

namespace {

using Word = std::uintptr_t;
using Calls = std::vector<std::string>;

TEST(ConnectWithFakeWmi, PassesWhatEachStepNeedsAndDisconnectReleasesAll) {
    ProcessorInfoPtr info = MakeProcessorInfo();
    const FakeWmi wmi(FakeWmiScript{});
    ASSERT_TRUE(wmi.Installed());
    const CallLog log;
    ASSERT_TRUE(log.Installed());

    ASSERT_TRUE(info->Connect(Text("root\\CIMV2"), Text("Select * From Win32_Processor")));
    EXPECT_EQ(info->locator, FakeWmi::Locator());
    EXPECT_EQ(info->services, FakeWmi::Services());
    EXPECT_EQ(info->enumerator, FakeWmi::Enumerator());
    info->Disconnect();

    constexpr CLSID kWbemLocator{0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
    constexpr IID kIWbemLocator{0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
    EXPECT_TRUE(IsEqualGUID(wmi.Seen().classId, kWbemLocator));
    EXPECT_TRUE(IsEqualGUID(wmi.Seen().interfaceId, kIWbemLocator));
    EXPECT_EQ(wmi.Seen().context, static_cast<DWORD>(CLSCTX_INPROC_SERVER));
    EXPECT_EQ(wmi.Seen().nameSpace, L"root\\CIMV2");
    EXPECT_EQ(wmi.Seen().connectArguments, (std::vector<Word>{0, 0, 0, 0, 0, 0}));
    // Windows authentication, no authorisation, call-level packets, impersonation.
    EXPECT_EQ(wmi.Seen().blanketArguments, (std::vector<Word>{FakeWmi::Services(), 10, 0, 0, 3, 3, 0, 0}));
    EXPECT_EQ(wmi.Seen().language, L"WQL");
    EXPECT_EQ(wmi.Seen().query, L"Select * From Win32_Processor");
    EXPECT_EQ(wmi.Seen().queryArguments, (std::vector<Word>{48, 0}));  // forward-only | return immediately
    EXPECT_EQ(log.Calls(), (Calls{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity", "ConnectServer",
                                  "CoSetProxyBlanket", "ExecQuery", "Release locator", "Release enumerator",
                                  "Release services", "CoUninitialize"}));
}

struct FailedStepCase {
    const char* name;
    FakeWmiScript script;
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
