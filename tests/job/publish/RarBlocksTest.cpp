// The reader of RAR 5 blocks on bytes written out by hand, each annotated: variable-length
// integers, the header's CRC32 (computed for these bytes apart from the program), sizes, the
// block types and the fields of the main, end and encryption headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "job/publish/RarBlocks.h"

namespace {

using Octets = std::vector<std::uint8_t>;

struct VintCase {
    const char* name;
    Octets bytes;
    std::optional<std::uint64_t> value;
    std::size_t length;
};
void PrintTo(const VintCase& c, std::ostream* out) { *out << c.name; }

class VintRead : public ::testing::TestWithParam<VintCase> {};

TEST_P(VintRead, TakesSevenBitsAByteLowestFirst) {
    const std::optional<Vint> read = ReadVint(GetParam().bytes);
    ASSERT_EQ(read.has_value(), GetParam().value.has_value());
    if (!read) return;
    EXPECT_EQ(read->value, *GetParam().value);
    EXPECT_EQ(read->length, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, VintRead,
    ::testing::Values(
        VintCase{"Zero", {0x00}, 0, 1},
        VintCase{"LargestOfOneByte", {0x7F}, 127, 1},
        VintCase{"StopsAtTheFirstByteWithoutHighBit", {0x05, 0xFF}, 5, 1},
        VintCase{"TwoBytes", {0x80, 0x01}, 128, 2},                   // 0 + 1<<7
        VintCase{"ThreeHundred", {0xAC, 0x02}, 300, 2},               // 0x2C + 2<<7
        VintCase{"ThreeBytes", {0x80, 0x80, 0x01}, 16384, 3},         // 1<<14
        VintCase{"Largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, 0xFFFFFFFFFFFFFFFF, 10},
        VintCase{"CutBeforeItsLastByte", {0x80}, std::nullopt, 0},
        VintCase{"Empty", {}, std::nullopt, 0},
        // the tenth byte may carry only the 64th bit
        VintCase{"MoreThan64Bits", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, std::nullopt, 0},
        VintCase{"MoreThanTenBytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
    const char* name;
    Octets bytes;
    bool reads;
    std::uint64_t type = 0;
    std::uint64_t flags = 0;
    std::uint64_t dataSize = 0;
    std::size_t length = 0;
    std::size_t fieldsStart = 0;
    std::size_t fieldsEnd = 0;
};
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class HeaderRead : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRead, ChecksItsCrcAndSizes) {
    const HeaderCase& c = GetParam();
    const std::optional<BlockHeader> read = ReadBlockHeader(c.bytes);
    ASSERT_EQ(read.has_value(), c.reads);
    if (!read) return;
    EXPECT_EQ(read->type, c.type);
    EXPECT_EQ(read->flags, c.flags);
    EXPECT_EQ(read->dataSize, c.dataSize);
    EXPECT_EQ(read->length, c.length);
    EXPECT_EQ(HeaderLength(c.bytes), c.length);
    EXPECT_EQ(read->fieldsStart, c.fieldsStart);
    EXPECT_EQ(read->fieldsEnd, c.fieldsEnd);
}

// Each header: CRC32 (little endian) of every byte after it; size (of what follows it);
// type; flags (0x01 extra area, 0x02 data area, 0x04 skip if unknown); then the sizes those
// flags announce, the type's fields, the extra area.
INSTANTIATE_TEST_SUITE_P(
    Bytes, HeaderRead,
    ::testing::Values(
        // End of archive as the archiver writes it: crc | size 3 | type 5 | flags 0x04 | end flags 0
        HeaderCase{"EndAsWritten", {0x1D, 0x77, 0x56, 0x51, 0x03, 0x05, 0x04, 0x00}, true, 5, 0x04, 0, 8, 7, 8},
        // crc | size 4 | type 1 main | flags 0 | archive flags 0x03 (volume, numbered) | number 2
        HeaderCase{"MainOfThirdVolume", {0x57, 0x04, 0x3D, 0x4E, 0x04, 0x01, 0x00, 0x03, 0x02}, true, 1, 0, 0, 9, 7, 9},
        // crc | size 5 | type 2 file | flags 0x02 | data size 300 (AC 02) | file flags 0
        HeaderCase{"FileWithData", {0x7D, 0x6D, 0x92, 0xD3, 0x05, 0x02, 0x02, 0xAC, 0x02, 0x00}, true, 2, 0x02, 300, 10, 9, 10},
        // crc | size 7 | type 3 service | flags 0x03 | extra size 2 | data size 10 | field 0 | extra AA BB
        HeaderCase{"ServiceWithExtraArea", {0x20, 0x33, 0xBD, 0xC5, 0x07, 0x03, 0x03, 0x02, 0x0A, 0x00, 0xAA, 0xBB}, true,
                   3, 0x03, 10, 12, 9, 10},
        // the data area's size counts nowhere in the header: bytes after it are not its own
        HeaderCase{"FollowedByMoreBytes", {0x1D, 0x77, 0x56, 0x51, 0x03, 0x05, 0x04, 0x00, 0x99, 0x99}, true, 5, 0x04, 0, 8, 7, 8},
        // the same end header with one bit of its CRC off
        HeaderCase{"WrongCrc", {0x1D, 0x77, 0x56, 0x50, 0x03, 0x05, 0x04, 0x00}, false},
        // a bit of the type off under a right-looking CRC
        HeaderCase{"ChangedUnderItsCrc", {0x1D, 0x77, 0x56, 0x51, 0x03, 0x04, 0x04, 0x00}, false},
        // cut: size 3 announced, two bytes there
        HeaderCase{"CutInside", {0x1D, 0x77, 0x56, 0x51, 0x03, 0x05, 0x04}, false},
        HeaderCase{"CutInTheCrc", {0x1D, 0x77, 0x56}, false},
        // crc | size 4 | type 3 | flags 0x01 | extra size 5, more than the one byte left
        HeaderCase{"ExtraAreaPastTheHeader", {0x41, 0x60, 0xA2, 0x5D, 0x04, 0x03, 0x01, 0x05, 0x00}, false},
        // crc | size 1 | type 5, no room for flags
        HeaderCase{"TooSmallForFlags", {0x28, 0xA8, 0xD7, 0x31, 0x01, 0x05}, false},
        // crc | a size of four bytes (80 80 80 01): no header is over 2 MB, which three hold
        HeaderCase{"SizeOfMoreThanThreeBytes", {0x00, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x01, 0x05}, false}),
    [](const auto& info) { return std::string(info.param.name); });

BlockHeader Read(const Octets& bytes) {
    const std::optional<BlockHeader> read = ReadBlockHeader(bytes);
    EXPECT_TRUE(read);
    return read.value_or(BlockHeader{});
}

TEST(TypeFields, MainTellsTheVolumeAndItsNumber) {
    // crc | size 3 | type 1 | flags 0 | archive flags 0x01 (volume, the first: no number)
    const Octets first{0x53, 0x2A, 0x34, 0x45, 0x03, 0x01, 0x00, 0x01};
    const Octets third{0x57, 0x04, 0x3D, 0x4E, 0x04, 0x01, 0x00, 0x03, 0x02};
    const std::optional<MainFields> a = ReadMainFields(first, Read(first));
    const std::optional<MainFields> b = ReadMainFields(third, Read(third));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->volume);
    EXPECT_EQ(a->volumeNumber, 0u);
    EXPECT_TRUE(b->volume);
    EXPECT_EQ(b->volumeNumber, 2u);
}

TEST(TypeFields, EndTellsWhetherAVolumeFollows) {
    // crc | size 3 | type 5 | flags 0 | end flags 0x01 (not the last volume) or 0
    const Octets more{0x8F, 0x82, 0x3D, 0x42, 0x03, 0x05, 0x00, 0x01};
    const Octets last{0x19, 0xB2, 0x3A, 0x35, 0x03, 0x05, 0x00, 0x00};
    EXPECT_EQ(ReadMoreVolumes(more, Read(more)), std::optional<bool>(true));
    EXPECT_EQ(ReadMoreVolumes(last, Read(last)), std::optional<bool>(false));
}

// crc | size 21 | type 4 | flags 0 | version | encryption flags | log2 count | salt 10..1F
struct EncryptionCase {
    const char* name;
    Octets bytes;
    std::optional<unsigned> log2Count;
};
void PrintTo(const EncryptionCase& c, std::ostream* out) { *out << c.name; }

class EncryptionRead : public ::testing::TestWithParam<EncryptionCase> {};

TEST_P(EncryptionRead, TakesTheSaltAndCountOfAes256Only) {
    const std::optional<EncryptionFields> fields = ReadEncryptionFields(GetParam().bytes, Read(GetParam().bytes));
    ASSERT_EQ(fields.has_value(), GetParam().log2Count.has_value());
    if (!fields) return;
    EXPECT_EQ(fields->log2Count, *GetParam().log2Count);
    for (std::size_t i = 0; i < fields->salt.size(); ++i) EXPECT_EQ(fields->salt[i], 0x10 + i);
}

// The header's first bytes, then the salt 10 11 ... 1F.
Octets WithSalt(Octets head) {
    for (std::uint8_t byte = 0x10; byte < 0x20; ++byte) head.push_back(byte);
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, EncryptionRead,
    ::testing::Values(
        // version 0 (AES-256) | flags 0 | 2^15
        EncryptionCase{"Aes256", WithSalt({0x3D, 0x8D, 0x30, 0x86, 0x15, 0x04, 0x00, 0x00, 0x00, 0x0F}), 15u},
        // count 25: above the format's 24
        EncryptionCase{"CountAboveTheFormats", WithSalt({0x48, 0xA3, 0x55, 0x36, 0x15, 0x04, 0x00, 0x00, 0x00, 0x19}), std::nullopt},
        // version 1: no encryption the format defines
        EncryptionCase{"UnknownVersion", WithSalt({0x65, 0x0D, 0xD2, 0x51, 0x15, 0x04, 0x00, 0x01, 0x00, 0x0F}), std::nullopt},
        // flags 0x01 announce a 12-byte password check the header does not hold
        EncryptionCase{"CheckAnnouncedNotThere", WithSalt({0xDC, 0x3B, 0x62, 0x69, 0x15, 0x04, 0x00, 0x00, 0x01, 0x0F}), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
