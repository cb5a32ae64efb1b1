#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/ImportHook.h"
#include "cpuinfo/InterfaceCall.h"
#include "cpuinfo/InvokeWithArguments.h"

namespace {

using Word = std::uintptr_t;

// What the last method of the test object received. A method cannot tell how many
// arguments it was given on x64, so every method takes eleven words and the count is
// seen at CallWindowProcW instead; words beyond it hold whatever the registers and the
// caller's stack held, which is harmless to read on x64.
struct Received {
    int slot = -1;
    std::array<Word, 11> words{};
};
Received received;

template <int Slot>
std::int32_t Record(Word a0, Word a1, Word a2, Word a3, Word a4, Word a5, Word a6, Word a7, Word a8,
                    Word a9, Word a10) {
    received = {Slot, {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10}};
    return 1000 + Slot;
}

template <int... Slots>
std::vector<Word> MethodTable(std::integer_sequence<int, Slots...>) {
    return {reinterpret_cast<Word>(&Record<Slots>)...};
}

// A COM-shaped object of our own: its first word points at its method table.
struct TestObject {
    const Word* table;
    Word Pointer() const { return reinterpret_cast<Word>(this); }
};

const std::vector<Word>& Table() {
    static const std::vector<Word> table = MethodTable(std::make_integer_sequence<int, 24>());
    return table;
}

// The one CallWindowProcW of a CallInterfaceMethod, as the code under test made it.
struct WindowProcCall {
    WNDPROC proc = nullptr;
    HWND window = nullptr;
    UINT message = 0;
    LPARAM lParam = -1;
    std::vector<Word> arguments;
};
WindowProcCall seen;
void* realCallWindowProcW = nullptr;

LRESULT WINAPI RecordingCallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* array = reinterpret_cast<const Word*>(wParam);
    seen = {proc, window, message, lParam, std::vector<Word>(array, array + message)};
    return reinterpret_cast<decltype(&CallWindowProcW)>(realCallWindowProcW)(proc, window, message, wParam, lParam);
}

// 64-bit values, so a truncation to 32 bits anywhere on the way shows.
Word Value(int pair) { return 0xA5A5'0000'0000'0000ull + static_cast<Word>(pair); }

struct PairsCase {
    const char* name;
    std::int32_t slot;
    std::array<std::int32_t, 10> given;
    std::vector<int> passedPairs;  // the pairs whose values the method must receive, in order
};

void PrintTo(const PairsCase& c, std::ostream* out) { *out << c.name; }

class CallInterfaceMethodTable : public ::testing::TestWithParam<PairsCase> {};

TEST_P(CallInterfaceMethodTable, PassesInterfaceFirstThenPairsUpToFirstNotGiven) {
    const PairsCase& c = GetParam();
    const TestObject object{Table().data()};
    std::vector<Word> expected{object.Pointer()};
    for (int pair : c.passedPairs) expected.push_back(Value(pair));

    const ImportHook hook("user32.dll", "CallWindowProcW", reinterpret_cast<void*>(&RecordingCallWindowProcW));
    ASSERT_TRUE(hook.Installed());
    realCallWindowProcW = hook.Original();
    const auto& g = c.given;
    const std::int32_t result = CallInterfaceMethod(
        object.Pointer(), c.slot, Value(1), g[0], Value(2), g[1], Value(3), g[2], Value(4), g[3], Value(5), g[4],
        Value(6), g[5], Value(7), g[6], Value(8), g[7], Value(9), g[8], Value(10), g[9]);

    EXPECT_EQ(result, 1000 + c.slot);
    EXPECT_EQ(received.slot, c.slot);
    EXPECT_EQ(GetInterfaceMethod(object.Pointer(), c.slot), Table()[c.slot]);
    EXPECT_EQ(seen.proc, &InvokeWithArguments);
    EXPECT_EQ(reinterpret_cast<Word>(seen.window), Table()[c.slot]);
    EXPECT_EQ(seen.lParam, 0);
    EXPECT_EQ(seen.arguments, expected);
    EXPECT_EQ(std::vector<Word>(received.words.begin(), received.words.begin() + expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallInterfaceMethodTable,
    ::testing::Values(
        PairsCase{"AllTenGiven", 20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        PairsCase{"OneZeroOneStopsAtTheZero", 4, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1}},
        PairsCase{"NoneGivenPassesOnlyTheInterface", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        PairsCase{"AnyNonZeroFlagCountsAsGiven", 23, {7, -1, 1, 0, 1, 1, 1, 1, 1, 1}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseInterface, CallsSlotTwoWithTheInterfaceAndAnswersItsResult) {
    const TestObject object{Table().data()};
    received = {};
    EXPECT_EQ(ReleaseInterface(object.Pointer()), 1002u);
    EXPECT_EQ(received.slot, 2);
    EXPECT_EQ(received.words[0], object.Pointer());
}

int noArgumentsCalls = 0;
std::int32_t NoArguments() {
    ++noArgumentsCalls;
    return -5;
}
std::int32_t Digits(Word a, Word b, Word c) { return static_cast<std::int32_t>(a * 100 + b * 10 + c); }

HWND Target(auto* routine) { return reinterpret_cast<HWND>(routine); }

TEST(InvokeWithArguments, ZeroArgumentsCallsTargetAndHandsBackItsResult) {
    noArgumentsCalls = 0;
    // The result is a 32-bit value and must come back sign-extended, as an HRESULT would.
    EXPECT_EQ(CallWindowProcW(InvokeWithArguments, Target(&NoArguments), 0, 0, 0), -5);
    EXPECT_EQ(noArgumentsCalls, 1);
}

TEST(InvokeWithArguments, PassesArgumentsInOrderWhateverTheCallerCleansFlag) {
    const std::array<Word, 3> arguments{1, 2, 3};
    for (LPARAM callerCleans : {0, 1}) {
        EXPECT_EQ(CallWindowProcW(InvokeWithArguments, Target(&Digits), 3,
                                  reinterpret_cast<WPARAM>(arguments.data()), callerCleans), 123);
    }
}

TEST(InvokeWithArguments, CountAboveElevenCallsNothing) {
    noArgumentsCalls = 0;
    const std::array<Word, 12> arguments{};
    EXPECT_EQ(CallWindowProcW(InvokeWithArguments, Target(&NoArguments), 12,
                              reinterpret_cast<WPARAM>(arguments.data()), 0), E_INVALIDARG);
    EXPECT_EQ(noArgumentsCalls, 0);
}

}  // namespace
