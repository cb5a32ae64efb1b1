#include <gtest/gtest.h>

#include <string>

#include "ExpectedDataFiles.h"
#include "job/ReadPackSettings.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempDir.h"

namespace {

struct SettingsCase {
    const char* name;
    std::string file;  // code page 936 bytes; empty: no file at all
    std::string password;
    std::string nameShowsPassword;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class ReadPackSettingsTable : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ReadPackSettingsTable, ReadsTheValuesAsTheyStand) {
    const SettingsCase& c = GetParam();
    TempDir temp;
    const Text path = temp / SettingsName();
    if (!c.file.empty()) {
        ASSERT_TRUE(WriteWholeFile(path, c.file));
    }

    const PackSettings settings = ReadPackSettings(path);

    EXPECT_EQ(settings.Password.Bytes(), c.password);
    EXPECT_EQ(settings.NameShowsPassword.Bytes(), c.nameShowsPassword);
}

std::string Settings(const std::string& password, const char8_t* flag) {
    return (Gbk(u8"[初始化]\r\n密码=") + Text(password) + Gbk(u8"\r\n文件名带密码=") + Gbk(flag)).Bytes();
}

// A value of n bytes, mixing one- and two-byte characters so that a cut would show.
std::string LongValue(std::size_t n) {
    std::string value;
    while (value.size() + 2 <= n) value += value.size() % 6 == 0 ? Gbk(u8"密").Bytes() : "ab";
    if (value.size() < n) value += 'z';
    return value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPackSettingsTable,
    ::testing::Values(
        SettingsCase{"DefaultFile", BytesOfHex(DefaultSettingsHex()), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX),
                     Gbk(u8"真").Bytes()},
        SettingsCase{"Edited", Settings(Gbk(u8"新密码#1").Bytes(), u8"假") + "\r\n", Gbk(u8"新密码#1").Bytes(),
                     Gbk(u8"假").Bytes()},
        SettingsCase{"OtherSectionsAndKeysIgnored",
                     Gbk(u8"[其他]\r\n密码=no\r\n[初始化]\r\n注=x\r\n密码=yes\r\n").Bytes(), "yes", ""},
        SettingsCase{"SectionMissing", Gbk(u8"[其他]\r\n密码=abc\r\n文件名带密码=真").Bytes(), "", ""},
        SettingsCase{"NoFile", "", "", ""},
        SettingsCase{"Value1022Bytes", Settings(LongValue(1022), u8"真"), LongValue(1022), Gbk(u8"真").Bytes()},
        SettingsCase{"Value1023Bytes", Settings(LongValue(1023), u8"真"), LongValue(1023), Gbk(u8"真").Bytes()},
        SettingsCase{"Value1024Bytes", Settings(LongValue(1024), u8"真"), LongValue(1024), Gbk(u8"真").Bytes()},
        SettingsCase{"Value5000Bytes", Settings(LongValue(5000), u8"真"), LongValue(5000), Gbk(u8"真").Bytes()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
