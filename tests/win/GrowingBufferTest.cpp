#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "win/GrowingBuffer.h"

namespace {

// A fill call of each kind the platform has, on a result of a given length: the sizes it
// was offered are recorded.
enum class Style { CutFillsBuffer, TellsSizeNeeded, MayBeCutWhenFull, Fails };

struct GrowCase {
    const char* name;
    Style style;
    std::size_t length;
    std::size_t firstSize;
    std::optional<std::string> result;
    std::vector<std::size_t> sizes;
};
void PrintTo(const GrowCase& c, std::ostream* out) { *out << c.name; }

class GrowingBufferTable : public ::testing::TestWithParam<GrowCase> {};

TEST_P(GrowingBufferTable, GrowsUntilTheResultSurelyFits) {
    const GrowCase& c = GetParam();
    const std::string whole(c.length, 'r');
    std::vector<std::size_t> sizes;
    const auto result = FillGrowingBuffer<char>(c.firstSize, [&](char* buffer, std::size_t size) {
        sizes.push_back(size);
        switch (c.style) {
            case Style::CutFillsBuffer:  // GetModuleFileName
                whole.copy(buffer, std::min(size, whole.size()));
                return std::min(size, whole.size());
            case Style::TellsSizeNeeded:  // GetCurrentDirectory
                if (whole.size() + 1 > size) return whole.size() + 1;
                whole.copy(buffer, whole.size());
                return whole.size();
            case Style::MayBeCutWhenFull:  // GetPrivateProfileString
                whole.copy(buffer, std::min(size - 1, whole.size()));
                return std::min(size - 1, whole.size()) + 1 < size ? whole.size() : size;
            case Style::Fails: return kBufferFailed;
        }
        return kBufferFailed;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(sizes, c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrowingBufferTable,
    ::testing::Values(GrowCase{"FitsAtOnce", Style::CutFillsBuffer, 10, 16, std::string(10, 'r'), {16}},
                      GrowCase{"CutTwice", Style::CutFillsBuffer, 40, 16, std::string(40, 'r'), {16, 32, 64}},
                      GrowCase{"ExactlyTheBufferIsCut", Style::CutFillsBuffer, 16, 16, std::string(16, 'r'), {16, 32}},
                      GrowCase{"SizeNeededTaken", Style::TellsSizeNeeded, 100, 16, std::string(100, 'r'), {16, 102}},
                      GrowCase{"SizeNeededSmall", Style::TellsSizeNeeded, 20, 16, std::string(20, 'r'), {16, 32}},
                      GrowCase{"FullBufferMayBeCut", Style::MayBeCutWhenFull, 15, 16, std::string(15, 'r'), {16, 32}},
                      GrowCase{"OneShortOfFull", Style::MayBeCutWhenFull, 14, 16, std::string(14, 'r'), {16}},
                      GrowCase{"Failure", Style::Fails, 0, 16, std::nullopt, {16}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
