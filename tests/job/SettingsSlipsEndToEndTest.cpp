// Slips a user makes in the settings file with Notepad and a Chinese input method, packed by
// packer.exe (the bridge to the Linux archiver, read back with unrar): each packs locked with
// the password the user meant, or packs nothing and says why; only an explicit 密码= packs
// without a password, under the plain name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"

namespace {

struct SlipCase {
    const char* name;
    Bytes file;                            // the settings file's bytes
    const wchar_t* archive;                // the one archive expected beside the item; null for none
    std::optional<std::wstring> password;  // what it is locked with; absent for no lock
    const wchar_t* outcome;               // the start of the log's outcome; null where no 日志=真 is read
};
void PrintTo(const SlipCase& c, std::ostream* out) { *out << c.name; }

constexpr wchar_t kNoPassword[] = L"未压缩：设置文件里没有看得懂的密码一行";

class SettingsSlips : public PackerFixture, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(SettingsSlips, PackLockedAsMeantOrNotAtAll) {
    const SlipCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(MakePacker());
    ASSERT_TRUE(packer_->WriteSettingsFile(c.file));
    ASSERT_NO_FATAL_FAILURE(WriteItemFile(L"资料\\说明.txt", BytesOf("readme")));

    const long exitCode = packer_->Run({Item(L"资料")}, items_);

    const std::optional<Bytes> log = packer_->Log();
    if (c.outcome) {
        EXPECT_EQ(LastOutcome(log).rfind(c.outcome, 0), 0u) << LastOutcome(log);
    }
    std::vector<std::wstring> archives;
    for (const std::wstring& name : ListFolderNames(items_))
        if (name != L"资料") archives.push_back(name);
    if (!c.archive) {
        EXPECT_EQ(exitCode, 2);
        EXPECT_TRUE(archives.empty()) << Utf8Of(archives.front());
        // The reason names the file to mend.
        if (c.outcome) {
            EXPECT_NE(LastOutcome(log).find(L"\\data\\压缩配置.ini"), std::wstring::npos) << LastOutcome(log);
        }
        return;
    }
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(archives, std::vector<std::wstring>{c.archive});
    const WideText archive = Item(c.archive);
    const Opened withoutPassword = Open(archive, std::nullopt);
    if (c.password) {
        EXPECT_TRUE(withoutPassword.names.empty()) << withoutPassword.output;
        EXPECT_EQ(withoutPassword.details, L"Details: RAR 5, encrypted headers") << withoutPassword.output;
        const Opened opened = Open(archive, c.password);
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.names, std::vector<std::wstring>({L"资料", L"资料/说明.txt"}));
    } else {
        EXPECT_EQ(withoutPassword.testExitCode, 0) << withoutPassword.output;
        EXPECT_EQ(withoutPassword.names, std::vector<std::wstring>({L"资料", L"资料/说明.txt"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsSlips,
    ::testing::Values(
        SlipCase{"FullWidthBrackets", GbkBytes(L"【初始化】\r\n密码=abc\r\n日志=真\r\n"), L"资料.rar", L"abc", L"完成"},
        SlipCase{"FullWidthEquals", GbkBytes(L"[初始化]\r\n密码＝abc\r\n文件名带密码＝真\r\n日志＝真\r\n"),
                 L"资料（密码：abc）.rar", L"abc", L"完成"},
        SlipCase{"TraditionalKeys", Utf8(L"[初始化]\r\n密碼=abc\r\n文件名帶密碼=假\r\n日誌=是\r\n"), L"资料.rar", L"abc",
                 L"完成"},
        SlipCase{"IdeographicBlanks", Utf8(L"［初始化］\r\n　密码　＝　abc　\r\n日志=真\r\n"), L"资料.rar", L"abc", L"完成"},
        SlipCase{"NoPasswordLine", GbkBytes(L"[初始化]\r\n文件名带密码=真\r\n日志=真\r\n"), nullptr, std::nullopt,
                 kNoPassword},
        // No 初始化: nor its 日志=真, so the reason is only in the notice.
        SlipCase{"NoSection", GbkBytes(L"[初始]\r\n密码=abc\r\n日志=真\r\n"), nullptr, std::nullopt, nullptr},
        SlipCase{"PasswordWithoutEquals", GbkBytes(L"[初始化]\r\n密码：abc\r\n日志=真\r\n"), nullptr, std::nullopt,
                 kNoPassword},
        SlipCase{"ExplicitlyNone", GbkBytes(L"[初始化]\r\n密码=\r\n文件名带密码=真\r\n日志=真\r\n"), L"资料.rar",
                 std::nullopt, L"完成"}),
    [](const auto& info) { return std::string(info.param.name); });

// 密码=随机１２ makes a password of twelve, as 随机12 would: the name shows it.
class MadePasswordSlip : public PackerFixture {};

TEST_F(MadePasswordSlip, FullWidthDigitsGiveItsLength) {
    ASSERT_NO_FATAL_FAILURE(MakePacker());
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(L"[初始化]\r\n密码=随机１２\r\n名字格式={名称}-{密码}\r\n")));
    ASSERT_NO_FATAL_FAILURE(WriteItemFile(L"资料\\说明.txt", BytesOf("readme")));

    ASSERT_EQ(packer_->Run({Item(L"资料")}, items_), 0);

    std::vector<std::wstring> archives;
    for (const std::wstring& name : ListFolderNames(items_))
        if (name != L"资料") archives.push_back(name);
    ASSERT_EQ(archives.size(), 1u);
    const std::wstring& name = archives.front();
    ASSERT_EQ(name.size(), std::wstring(L"资料-").size() + 12 + 4) << Utf8Of(name);
    const std::wstring password = name.substr(3, 12);
    const WideText archive = Item(name);
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_TRUE(Open(archive, std::nullopt).names.empty());
}

}  // namespace
