#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeWmi.h"
#include "Observed.h"
#include "VirtualSlot.h"
#include "WmiOracle.h"
#include "cpuinfo/ProcessorInfo.h"
#include "cpuinfo/ReadProcessorProperty.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "text/CodePage.h"

namespace {

using IntegerGetter = std::int32_t (ProcessorInfo::*)(std::int32_t, std::int32_t);
using TextGetter = Text (ProcessorInfo::*)(std::int32_t, std::int32_t);

struct GetterCase {
    const char* getter;
    std::ptrdiff_t slot;
    const wchar_t* property;
    IntegerGetter integer = nullptr;  // exactly one of the two is set
    TextGetter text = nullptr;
    // What the fake WMI's object answers: a VT_I4 for an integer getter, a VT_BSTR for a
    // text getter; distinct per property, so a getter reading another property shows.
    std::int32_t fakeInteger = 0;
    const wchar_t* fakeText = nullptr;
};

void PrintTo(const GetterCase& c, std::ostream* out) { *out << c.getter; }

#define INTEGER_GETTER(name, slot, property, fake) \
    GetterCase{#name, slot, property, &ProcessorInfo::name, nullptr, fake, nullptr}
#define TEXT_GETTER(name, slot, property, fake) \
    GetterCase{#name, slot, property, nullptr, &ProcessorInfo::name, 0, fake}

const GetterCase kGetters[] = {
    INTEGER_GETTER(GetAddressWidth, 4, L"AddressWidth", 64),
    INTEGER_GETTER(GetArchitecture, 5, L"Architecture", 9),
    INTEGER_GETTER(GetCpuStatus, 6, L"CpuStatus", 1),
    INTEGER_GETTER(GetCurrentClockSpeed, 7, L"CurrentClockSpeed", 2904),
    INTEGER_GETTER(GetCurrentVoltage, 8, L"CurrentVoltage", 11),
    INTEGER_GETTER(GetDataWidth, 9, L"DataWidth", 32),
    TEXT_GETTER(GetDescription, 10, L"Description", L"Intel64 Family 6 Model 158 Stepping 10"),
    TEXT_GETTER(GetDeviceID, 11, L"DeviceID", L"CPU0"),
    INTEGER_GETTER(GetL2CacheSize, 12, L"L2CacheSize", 1536),
    INTEGER_GETTER(GetL3CacheSize, 13, L"L3CacheSize", 98304),
    INTEGER_GETTER(GetLoadPercentage, 14, L"LoadPercentage", 37),
    TEXT_GETTER(GetManufacturer, 15, L"Manufacturer", L"GenuineIntel"),
    INTEGER_GETTER(GetMaxClockSpeed, 16, L"MaxClockSpeed", 3101),
    TEXT_GETTER(GetName, 17, L"Name", L"英特尔 Core i5-9400F 处理器"),
    TEXT_GETTER(GetName2, 18, L"Name", L"英特尔 Core i5-9400F 处理器"),
    INTEGER_GETTER(GetNumberOfCores, 19, L"NumberOfCores", 6),
    INTEGER_GETTER(GetNumberOfLogicalProcessors, 20, L"NumberOfLogicalProcessors", 12),
    TEXT_GETTER(GetProcessorId, 21, L"ProcessorId", L"BFEBFBFF000906EA"),
    INTEGER_GETTER(GetProcessorType, 22, L"ProcessorType", 3),
    INTEGER_GETTER(GetRevision, 23, L"Revision", 40458),
};

// What a getter must answer for the oracle's reading: the integer or the text when the
// property has that kind, else the value for "nothing read".
std::int32_t ExpectedInteger(const std::optional<OracleValue>& value) {
    return value && value->getResult == S_OK && value->integer ? static_cast<std::int32_t>(*value->integer) : 0;
}
Text ExpectedText(const std::optional<OracleValue>& value) {
    return value && value->getResult == S_OK && value->text ? WideToText(WideText{*value->text}, kCodePageGbk)
                                                            : Text();
}

class Getter : public ::testing::TestWithParam<GetterCase> {};

TEST_P(Getter, SitsInItsSlot) {
    const GetterCase& c = GetParam();
    EXPECT_EQ(c.integer ? VirtualSlot(c.integer) : VirtualSlot(c.text), c.slot);
}

TEST_P(Getter, ReadsItsPropertyOfTheFirstProcessor) {
    const GetterCase& c = GetParam();
    const std::optional<OracleValue> oracle = ReadWithOracle(c.property, 1);
    ASSERT_TRUE(oracle) << "WMI delivers no processor object";
    RecordProperty("WineType", oracle->type);
    ProcessorInfoPtr info = MakeProcessorInfo();
    if (c.integer) {
        EXPECT_EQ((info.get()->*c.integer)(0, 0), ExpectedInteger(oracle));
    } else {
        EXPECT_EQ((info.get()->*c.text)(0, 0), ExpectedText(oracle));
    }
}

// Wine's Win32_Processor lacks some of the properties, where reading it can only show
// that nothing was read; a fake object that has every property shows what is read.
TEST_P(Getter, AsksTheObjectForItsPropertyAndAnswersTheValueGiven) {
    const GetterCase& c = GetParam();
    FakeWmiScript script;
    script.objects = {c.integer ? FakeAnswer{VT_I4, c.fakeInteger, {}} : FakeAnswer{VT_BSTR, 0, c.fakeText}};
    const FakeWmi wmi(script);
    ASSERT_TRUE(wmi.Installed());
    const CallLog log;
    ASSERT_TRUE(log.Installed());
    ProcessorInfoPtr info = MakeProcessorInfo();

    if (c.integer) {
        EXPECT_EQ((info.get()->*c.integer)(0, 0), c.fakeInteger);
    } else {
        const Text answer = (info.get()->*c.text)(0, 0);
        EXPECT_EQ(answer, Text(StringOf(GbkBytes(c.fakeText)))) << Hex(BytesOf(answer.Bytes()));
    }
    std::vector<std::string> gets;
    for (const std::string& call : log.Calls()) {
        if (call.find(" Get(") != std::string::npos) gets.push_back(call);
    }
    EXPECT_EQ(gets, std::vector<std::string>{"object 1 Get(\"" + Utf8Of(c.property) + "\", 0, 16 spaces, null, null)"});
}

TEST_P(Getter, AnswersFailureValueWithoutDisconnectWhenConnectFails) {
    const GetterCase& c = GetParam();
    ObservedProcessorInfo info("root\\NoSuchNamespace");
    const CallLog log;
    ASSERT_TRUE(log.Installed());
    if (c.integer) {
        EXPECT_EQ((info.*c.integer)(0, 0), -1);
    } else {
        EXPECT_EQ((info.*c.text)(0, 0), Text());
    }
    for (const std::string& call : log.Calls()) EXPECT_NE(call, "Disconnect");
}

INSTANTIATE_TEST_SUITE_P(All, Getter, ::testing::ValuesIn(kGetters),
                         [](const auto& info) { return std::string(info.param.getter); });

TEST(GetNumberOfLogicalProcessors, EqualsTheActiveProcessorCount) {
    EXPECT_EQ(MakeProcessorInfo()->GetNumberOfLogicalProcessors(0, 0),
              static_cast<std::int32_t>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS)));
}

TEST(GetName, IsNotEmptyAndEqualsGetName2) {
    ProcessorInfoPtr info = MakeProcessorInfo();
    const Text name = info->GetName(0, 0);
    EXPECT_FALSE(name.Empty());
    EXPECT_EQ(info->GetName2(0, 0), name);
}

struct InstanceCase {
    const char* name;
    std::int32_t instance;
    std::int32_t given;
};

void PrintTo(const InstanceCase& c, std::ostream* out) { *out << c.name; }

class Instance : public ::testing::TestWithParam<InstanceCase> {};

// Objects are numbered from 1 in delivery order and at most ten are walked.
TEST_P(Instance, ReadsTheNumberedObjectOrNothing) {
    const InstanceCase& c = GetParam();
    const int objects = CountProcessorObjects();
    ASSERT_GE(objects, 1);
    const std::int32_t wanted = c.given ? c.instance : 1;
    const bool exists = wanted >= 1 && wanted <= objects && wanted <= 10;
    const std::optional<OracleValue> count = ReadWithOracle(L"NumberOfLogicalProcessors", wanted);
    const std::optional<OracleValue> name = ReadWithOracle(L"Name", wanted);

    ProcessorInfoPtr info = MakeProcessorInfo();
    EXPECT_EQ(info->GetNumberOfLogicalProcessors(c.instance, c.given), exists ? ExpectedInteger(count) : 0);
    EXPECT_EQ(info->GetName(c.instance, c.given), exists ? ExpectedText(name) : Text());
    if (exists) {
        EXPECT_GT(ExpectedInteger(count), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Instance,
    ::testing::Values(InstanceCase{"NotGivenReadsTheFirst", 0, 0}, InstanceCase{"NotGivenIgnoresTheNumber", 2, 0},
                      InstanceCase{"One", 1, 1}, InstanceCase{"Two", 2, 1}, InstanceCase{"Zero", 0, 1},
                      InstanceCase{"Negative", -3, 1}, InstanceCase{"AboveTheWalkLimit", 11, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    const char* property;
    PropertyKind kind;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class Unreadable : public ::testing::TestWithParam<UnreadableCase> {};

// A failed Get leaves the 16 spaces of the storage in place (integer 2,097,184 at byte 8),
// and a value of the other kind is no answer either: both read as nothing.
TEST_P(Unreadable, PropertyReadsAsNothing) {
    const UnreadableCase& c = GetParam();
    ProcessorInfoPtr info = MakeProcessorInfo();
    const PropertyValue value = ReadProcessorProperty(*info, Text(c.property), c.kind, 0, 0);
    EXPECT_EQ(value.integer, 0);
    EXPECT_EQ(value.text, Text());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unreadable,
    ::testing::Values(UnreadableCase{"UnknownIntegerProperty", "NoSuchProperty", PropertyKind::Integer},
                      UnreadableCase{"UnknownTextProperty", "NoSuchProperty", PropertyKind::Text},
                      UnreadableCase{"TextPropertyAsInteger", "Name", PropertyKind::Integer},
                      UnreadableCase{"IntegerPropertyAsText", "NumberOfLogicalProcessors", PropertyKind::Text}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
