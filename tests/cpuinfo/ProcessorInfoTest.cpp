#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Observed.h"
#include "VirtualSlot.h"
#include "cpuinfo/ProcessorInfo.h"

namespace {

using Calls = std::vector<std::string>;

const Text kNamespace("root\\CIMV2");
const Text kQuery("Select * From Win32_Processor");

TEST(ProcessorInfo, OperationsBeforeTheGettersSitInSlotsZeroToThree) {
    EXPECT_EQ(VirtualSlot(&ProcessorInfo::Destroy), 0);
    EXPECT_EQ(VirtualSlot(&ProcessorInfo::Copy), 1);
    EXPECT_EQ(VirtualSlot(&ProcessorInfo::Connect), 2);
    EXPECT_EQ(VirtualSlot(&ProcessorInfo::Disconnect), 3);
}

TEST(ProcessorInfo, NewObjectIsZeroAndCopyHasEqualFieldsWithoutTouchingInterfaces) {
    ProcessorInfoPtr info = MakeProcessorInfo();
    EXPECT_EQ(info->securityInitialised, 0);
    EXPECT_EQ(info->locator, 0u);
    EXPECT_EQ(info->services, 0u);
    EXPECT_EQ(info->enumerator, 0u);

    // Not interfaces: were Copy to add a reference or Destroy to release one, this would crash.
    info->securityInitialised = 1;
    info->locator = 0x10;
    info->services = 0x20;
    info->enumerator = 0x30;
    ProcessorInfoPtr copy = info->Copy();
    ASSERT_NE(copy.get(), info.get());
    EXPECT_EQ(copy->securityInitialised, 1);
    EXPECT_EQ(copy->locator, 0x10u);
    EXPECT_EQ(copy->services, 0x20u);
    EXPECT_EQ(copy->enumerator, 0x30u);
}

TEST(ProcessorInfoConnect, HoldsThreeInterfacesUntilDisconnectEndsCom) {
    ProcessorInfoPtr info = MakeProcessorInfo();
    ASSERT_TRUE(info->Connect(kNamespace, kQuery));
    EXPECT_EQ(info->securityInitialised, 1);
    EXPECT_NE(info->locator, 0u);
    EXPECT_NE(info->services, 0u);
    EXPECT_NE(info->enumerator, 0u);
    EXPECT_TRUE(ComInitialisedOnThisThread());
    info->Disconnect();
    EXPECT_FALSE(ComInitialisedOnThisThread());
}

struct FailedConnectCase {
    const char* name;
    const char* nameSpace;
    const char* query;
};

void PrintTo(const FailedConnectCase& c, std::ostream* out) { *out << c.name; }

class FailedConnect : public ::testing::TestWithParam<FailedConnectCase> {};

TEST_P(FailedConnect, AnswersFalseAndLeavesComUninitialised) {
    const FailedConnectCase& c = GetParam();
    ProcessorInfoPtr info = MakeProcessorInfo();
    Calls calls;
    {
        const CallLog log;
        ASSERT_TRUE(log.Installed());
        EXPECT_FALSE(info->Connect(Text(c.nameSpace), Text(c.query)));
        calls = log.Calls();
    }
    EXPECT_EQ(calls, (Calls{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity", "CoUninitialize"}));
    EXPECT_FALSE(ComInitialisedOnThisThread());
}

// No empty namespace: Wine 8's ConnectServer reads through the null BSTR it becomes and
// crashes, where Windows answers an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedConnect,
    ::testing::Values(FailedConnectCase{"UnknownNamespace", "root\\NoSuchNamespace", "Select * From Win32_Processor"},
                      FailedConnectCase{"EmptyQuery", "root\\CIMV2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every getter call is a whole COM cycle; process security is set once per object.
TEST(ProcessorInfoGetters, EachCallRunsItsOwnComCycleAndSetsSecurityOncePerObject) {
    ObservedProcessorInfo first;
    ObservedProcessorInfo second;
    Calls calls;
    std::int32_t answers[3] = {};
    {
        const CallLog log;
        ASSERT_TRUE(log.Installed());
        answers[0] = first.GetNumberOfLogicalProcessors(0, 0);
        answers[1] = first.GetNumberOfLogicalProcessors(0, 0);
        answers[2] = second.GetNumberOfLogicalProcessors(0, 0);
        calls = log.Calls();
    }
    for (std::int32_t answer : answers) EXPECT_GT(answer, 0);
    const Calls firstOfObject{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity", "Disconnect", "CoUninitialize"};
    const Calls later{"CoUninitialize", "CoInitializeEx", "Disconnect", "CoUninitialize"};
    Calls expected = firstOfObject;
    expected.insert(expected.end(), later.begin(), later.end());
    expected.insert(expected.end(), firstOfObject.begin(), firstOfObject.end());
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(ComInitialisedOnThisThread());
}

TEST(ProcessorInfoGetters, FailedConnectEndsComWithoutDisconnect) {
    ObservedProcessorInfo info("root\\NoSuchNamespace");
    Calls calls;
    {
        const CallLog log;
        ASSERT_TRUE(log.Installed());
        EXPECT_EQ(info.GetNumberOfLogicalProcessors(0, 0), -1);
        calls = log.Calls();
    }
    EXPECT_EQ(calls, (Calls{"CoUninitialize", "CoInitializeEx", "CoInitializeSecurity", "CoUninitialize"}));
    EXPECT_FALSE(ComInitialisedOnThisThread());
}

struct MessageWindow {
    HWND handle;
    ~MessageWindow() {
        if (handle) DestroyWindow(handle);
    }
};

int dispatched = 0;
LRESULT CALLBACK CountingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) ++dispatched;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Window procedures of the thread keep running while a getter walks the processor objects.
TEST(ProcessorInfoGetters, ServeTheThreadsMessageQueue) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CountingWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ProcessorInfoGettersTest";
    RegisterClassW(&windowClass);
    const MessageWindow window{CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                               nullptr, windowClass.hInstance, nullptr)};
    ASSERT_NE(window.handle, nullptr);
    dispatched = 0;
    ASSERT_TRUE(PostMessageW(window.handle, WM_APP, 0, 0));

    EXPECT_GT(MakeProcessorInfo()->GetNumberOfLogicalProcessors(0, 0), 0);
    EXPECT_EQ(dispatched, 1);
}

}  // namespace
