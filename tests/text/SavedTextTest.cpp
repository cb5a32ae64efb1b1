#include <gtest/gtest.h>

#include <string>

#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "text/SavedText.h"

namespace {

// How a file without a byte-order mark is told apart: by whether it is UTF-8 beyond ASCII.
struct EncodingCase {
    const char* name;
    std::string bytes;
    SavedEncoding expected;
};
void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

class DetectSavedEncodingTable : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectSavedEncodingTable, Detects) { EXPECT_EQ(DetectSavedEncoding(BytesOf(GetParam().bytes)), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectSavedEncodingTable,
    ::testing::Values(
        EncodingCase{"Empty", "", SavedEncoding::Gbk},
        EncodingCase{"AsciiOnly", "[x]\r\nkey=value", SavedEncoding::Gbk},
        // 初始化 in code page 936: B3 F5 CA BC BB AF; F5 never occurs in UTF-8.
        EncodingCase{"GbkSection", "[\xB3\xF5\xCA\xBC\xBB\xAF]", SavedEncoding::Gbk},
        // 注释 in code page 936: D7 A2 CA CD; D7 A2 is a UTF-8 pair, CA CD is not.
        EncodingCase{"GbkComment", "\xD7\xA2\xCA\xCD", SavedEncoding::Gbk},
        // [ 初始化 ] in UTF-8, with blanks the section line may have.
        EncodingCase{"Utf8LooseSection", "[ \xE5\x88\x9D\xE5\xA7\x8B\xE5\x8C\x96 ]", SavedEncoding::Utf8},
        EncodingCase{"Utf8Emoji", "\xF0\x9F\x8E\x89", SavedEncoding::Utf8},
        EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" "abc", SavedEncoding::Utf8},
        EncodingCase{"Utf16LittleEndianMark", std::string("\xFF\xFE" "a\0", 4), SavedEncoding::Utf16Le},
        EncodingCase{"Utf16BigEndianMark", std::string("\xFE\xFF\0a", 4), SavedEncoding::Utf16Be},
        // Not UTF-8: an overlong "/", a surrogate, a sequence cut at the end, above U+10FFFF.
        EncodingCase{"OverlongIsNotUtf8", "\xC0\xAF", SavedEncoding::Gbk},
        EncodingCase{"SurrogateIsNotUtf8", "\xED\xA0\x80", SavedEncoding::Gbk},
        EncodingCase{"CutSequenceIsNotUtf8", "a\xE6\xB3", SavedEncoding::Gbk},
        EncodingCase{"BeyondUnicodeIsNotUtf8", "\xF4\x90\x80\x80", SavedEncoding::Gbk}),
    [](const auto& info) { return std::string(info.param.name); });

// Every encoding gives the same characters, the mark dropped.
TEST(DecodeSavedText, SameTextInEveryEncoding) {
    const wchar_t* comment = L"第一行\r\n第二行 & more";
    for (const SavedAs& encoding : kEditorEncodings)
        EXPECT_EQ(DecodeSavedText(encoding.encode(comment)).units, comment) << encoding.name;
}

}  // namespace
