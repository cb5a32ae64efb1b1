// The getters' walk over the processor objects, against a fake WMI that delivers a chosen
// number of objects: Wine's WMI delivers as many as the machine has, and shows neither
// the calls it was given nor when the thread's messages were served.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "FakeWmi.h"
#include "Observed.h"
#include "cpuinfo/ProcessorInfo.h"

namespace {

using Calls = std::vector<std::string>;

// Also logs what its own Connect is asked for; ObservedProcessorInfo logs its Disconnect.
class WalkedProcessorInfo : public ObservedProcessorInfo {
public:
    bool Connect(const Text& nameSpace, const Text& query) override {
        LogCall("Connect(" + nameSpace.Bytes() + ", " + query.Bytes() + ")");
        return ObservedProcessorInfo::Connect(nameSpace, query);
    }
};

const Calls kConnected{"Connect(root\\CIMV2, Select * From Win32_Processor)",
                       "CoUninitialize",
                       "CoInitializeEx",
                       "CoInitializeSecurity",
                       "ConnectServer",
                       "CoSetProxyBlanket",
                       "ExecQuery"};
const Calls kDisconnected{"Disconnect", "Release locator", "Release enumerator", "Release services", "CoUninitialize"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls calls;
    for (const Calls& part : parts) calls.insert(calls.end(), part.begin(), part.end());
    return calls;
}

// The walk's steps, in the fake's log words.
Calls Taken(int object) { return {kNextOfOne, "object " + std::to_string(object) + " Release"}; }
Calls Read(int object) {
    const std::string name = "object " + std::to_string(object);
    return {kNextOfOne, name + " Get(\"NumberOfLogicalProcessors\", 0, 16 spaces, null, null)", name + " Release"};
}
Calls Pumped(std::initializer_list<int> marks) {
    Calls calls;
    for (int mark : marks) calls.push_back("pumped mark " + std::to_string(mark));
    return calls;
}
Calls TakenAndPumpedEach(int first, int last) {
    Calls calls;
    for (int object = first; object <= last; ++object) {
        const Calls step = Join({Taken(object), Pumped({object})});
        calls.insert(calls.end(), step.begin(), step.end());
    }
    return calls;
}
const Calls kNoObject{kNextOfOne};

// Object N answers 100 + N, so the answer shows which object was read.
std::vector<FakeAnswer> Objects(int count) {
    std::vector<FakeAnswer> objects;
    for (int number = 1; number <= count; ++number) objects.push_back(FakeAnswer{VT_I4, 100 + number, {}});
    return objects;
}

struct WalkCase {
    const char* name;
    std::int32_t instance;
    std::int32_t given;
    FakeWmiScript script;
    std::int32_t answer;
    Calls walk;         // between Connect's calls and the Disconnect
    Calls stillQueued;  // marks no pump dispatched; mark 0 is posted before the getter runs
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

FakeWmiScript Delivering(int objects, std::uint32_t countAfterObjects = 0) {
    FakeWmiScript script;
    script.objects = Objects(objects);
    script.countAfterObjects = countAfterObjects;
    return script;
}

class Walk : public ::testing::TestWithParam<WalkCase> {};

// Every object delivered is released and followed by one pass over the message queue,
// whether it was read or not, up to ten objects; Next delivering nothing ends the walk
// with neither.
TEST_P(Walk, TakesReleasesAndPumpsEachObjectAndReadsOnlyTheWanted) {
    const WalkCase& c = GetParam();
    const FakeWmi wmi(c.script);
    ASSERT_TRUE(wmi.Installed());
    const CallLog log;
    ASSERT_TRUE(log.Installed());
    WalkedProcessorInfo info;

    wmi.PostMark(0);
    EXPECT_EQ(info.GetNumberOfLogicalProcessors(c.instance, c.given), c.answer);
    wmi.LogMarksStillQueued();

    EXPECT_EQ(log.Calls(), Join({kConnected, c.walk, kDisconnected, c.stillQueued}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Walk,
    ::testing::Values(
        // The number is ignored when not given.
        WalkCase{"NotGivenReadsTheFirstOfTwo", 2, 0, Delivering(2), 101,
                 Join({Read(1), Pumped({0, 1}), Taken(2), Pumped({2}), kNoObject}), {}},
        WalkCase{"SecondOfThree", 2, 1, Delivering(3), 102,
                 Join({Taken(1), Pumped({0, 1}), Read(2), Pumped({2}), Taken(3), Pumped({3}), kNoObject}), {}},
        WalkCase{"SecondOfOneIsNothing", 2, 1, Delivering(1), 0, Join({Taken(1), Pumped({0, 1}), kNoObject}), {}},
        WalkCase{"ZeroGivenReadsNone", 0, 1, Delivering(2), 0,
                 Join({Taken(1), Pumped({0, 1}), Taken(2), Pumped({2}), kNoObject}), {}},
        // The tenth object is the last one taken: no eleventh Next.
        WalkCase{"TenthOfTwelve", 10, 1, Delivering(12), 110,
                 Join({Taken(1), Pumped({0, 1}), TakenAndPumpedEach(2, 9), Read(10), Pumped({10})}), {}},
        WalkCase{"EleventhOfTwelveIsBeyondTheLimit", 11, 1, Delivering(12), 0,
                 Join({Taken(1), Pumped({0, 1}), TakenAndPumpedEach(2, 10)}), {}},
        WalkCase{"NoObjectAtAll", 1, 1, Delivering(0), 0, kNoObject, {"still queued mark 0"}},
        // Only a count of exactly 1 is an object: a count of 2 ends the walk as 0 does.
        WalkCase{"CountOfTwoEndsTheWalk", 1, 1, Delivering(1, 2), 101,
                 Join({Read(1), Pumped({0, 1}), kNoObject}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
