#include <gtest/gtest.h>

#include <string>

#include "job/ExpectedDataFiles.h"
#include "job/settings/DefaultSettingsFile.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

// The one thing the system's code page decides: a Chinese Windows gets the settings file in
// code page 936, byte for byte as always; any other one gets the same text as UTF-8 with a
// byte-order mark, which its Notepad shows right. Both read back alike.
TEST(DefaultSettingsFile, CodePage936OnAChineseWindowsUtf8WithMarkElsewhere) {
    const Bytes chinese = DefaultSettingsFile(936);
    EXPECT_EQ(Hex(chinese), Hex(BytesOfHex(DefaultSettingsHex())));
    const Bytes utf8 = Utf8WithMark(L"[初始化]\r\n密码=") + BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX) +
                       Utf8(L"\r\n文件名带密码=真");
    for (const unsigned codePage : {1252u, 932u, 950u, 65001u}) {
        const Bytes file = DefaultSettingsFile(codePage);
        EXPECT_EQ(Hex(file), Hex(utf8)) << codePage;
    }
    TempFolder temp;
    for (const unsigned codePage : {936u, 1252u}) {
        const WideText path = temp / std::to_wstring(codePage);
        const Bytes file = DefaultSettingsFile(codePage);
        ASSERT_TRUE(WriteWholeFile(path, file));
        const Settings settings = ReadSettingsFile(path).defaults;
        EXPECT_EQ(GbkBytes(settings.password.units), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX)) << codePage;
        EXPECT_TRUE(settings.nameShowsPassword) << codePage;
    }
}

}  // namespace
