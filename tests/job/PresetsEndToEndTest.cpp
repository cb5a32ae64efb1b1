// Presets end to end, packer.exe with the bridge to the Linux archiver: a copy renamed
// packer（仅存储）.exe packs dropped items with its preset; a preset the settings file lacks,
// named by the file name or by the argument, makes no archive and says why; the sections that
// cannot be presets are logged by a start without items.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Process.h"

namespace {

constexpr wchar_t kSettings[] =
    L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n"
    L"[仅存储]\r\n压缩方式=存储\r\n"
    L"[群文件]\r\n密码=qun\r\n文件名带密码=假\r\n";

class PackedWithPreset : public PackerFixture {
protected:
    void SetUp() override {
        PackerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(packer_->WriteSettingsFile(GbkBytes(kSettings)));
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(WriteWholeFile(Item(L"记录.txt"), SlowToPack(64 * 1024)));
    }
    // packer.exe copied beside itself under another name: the same data folder.
    std::wstring Renamed(const wchar_t* name) const {
        const std::wstring renamed = (temp_ / L"packer" / name).units;
        EXPECT_TRUE(CopyFileW(packer_->Program().units.c_str(), renamed.c_str(), FALSE));
        return renamed;
    }
    long RunProgram(const std::wstring& program, const std::vector<std::wstring>& arguments) const {
        std::wstring line = L"\"" + program + L"\"";
        for (const std::wstring& argument : arguments) line += L" \"" + argument + L"\"";
        return RunAndWait(WideText(line), current_);
    }
    std::wstring Method(const wchar_t* archive, const std::wstring& password) const {
        const std::map<std::wstring, std::wstring> methods = MemberMethods(Item(archive), password);
        const auto found = methods.find(L"记录.txt");
        return found == methods.end() ? L"(not in the archive)" : found->second;
    }
    std::wstring ItemWide(const wchar_t* name) const { return Item(name).units; }
};

// A renamed copy packs a dropped item with its preset's keys and 初始化's others; the same
// file dropped on packer.exe packs with 初始化's; an argument's preset wins over the name's.
TEST_F(PackedWithPreset, ARenamedCopyPacksWithThePresetItsNameHolds) {
    const std::wstring storing = Renamed(L"packer（仅存储）.exe");
    const std::wstring group = Renamed(L"给群用（群文件）.EXE");

    ASSERT_EQ(RunProgram(storing, {ItemWide(L"记录.txt")}), 0);
    ASSERT_EQ(packer_->Run({Item(L"记录.txt")}, current_), 0);
    ASSERT_EQ(RunProgram(group, {ItemWide(L"记录.txt")}), 0);
    ASSERT_EQ(RunProgram(group, {L"|预设=仅存储", ItemWide(L"记录.txt")}), 0);

    EXPECT_EQ(ListFolder(items_), Listing({L"记录.rar", L"记录.txt", L"记录（密码：38wf）.rar",
                                           L"记录（密码：38wf）(2).rar", L"记录（密码：38wf）(3).rar"}));
    EXPECT_EQ(Method(L"记录（密码：38wf）.rar", L"38wf"), L"-m0");
    EXPECT_EQ(Method(L"记录（密码：38wf）(2).rar", L"38wf"), L"-m3");
    EXPECT_EQ(Method(L"记录.rar", L"qun"), L"-m3");
    EXPECT_EQ(Open(Item(L"记录.rar"), L"qun").testExitCode, 0);
    EXPECT_EQ(Method(L"记录（密码：38wf）(3).rar", L"38wf"), L"-m0");
}

// Copies Windows named keep packing with the preset their original named: Explorer's copy
// in the same folder and a second download.
TEST_F(PackedWithPreset, ACopyOfARenamedCopyPacksWithItsPreset) {
    const std::wstring copy = Renamed(L"packer（仅存储） - 副本.exe");
    const std::wstring downloaded = Renamed(L"packer（群文件）(2).exe");

    ASSERT_EQ(RunProgram(copy, {ItemWide(L"记录.txt")}), 0);
    ASSERT_EQ(RunProgram(downloaded, {ItemWide(L"记录.txt")}), 0);

    EXPECT_EQ(ListFolder(items_), Listing({L"记录.rar", L"记录.txt", L"记录（密码：38wf）.rar"}));
    EXPECT_EQ(Method(L"记录（密码：38wf）.rar", L"38wf"), L"-m0");
    EXPECT_EQ(Open(Item(L"记录.rar"), L"qun").testExitCode, 0);
}

// A preset the file lacks packs nothing, whether the file name or the argument names it,
// with its reason in the log, and the exit code of an item that got no archive.
TEST_F(PackedWithPreset, AnUnknownPresetMakesNoArchiveAndSaysWhy) {
    const std::wstring unknown = Renamed(L"packer（百度网盘）.exe");
    const std::wstring why =
        (L"未压缩：压缩配置.ini 里没有所选的预设（菜单项或 packer（预设名）.exe 括号里的名字），请加上这一节或改回名字");

    EXPECT_EQ(RunProgram(unknown, {ItemWide(L"记录.txt")}), 2);
    EXPECT_EQ(LastOutcome(packer_->Log()), why);
    EXPECT_EQ(RunProgram(packer_->Program().units, {L"|预设=没有这个", ItemWide(L"记录.txt")}), 2);
    EXPECT_EQ(LastOutcome(packer_->Log()), why);

    EXPECT_EQ(ListFolder(items_), Listing({L"记录.txt"}));
    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find(L'\t')), ItemWide(L"记录.txt"));
    // The same copy with the preset's name in the file packs it.
    ASSERT_TRUE(packer_->WriteSettingsFile(GbkBytes(kSettings) + GbkBytes(L"[百度网盘]\r\n分卷大小=4000m\r\n")));
    EXPECT_EQ(RunProgram(unknown, {ItemWide(L"记录.txt")}), 0);
    EXPECT_EQ(ListFolder(items_), Listing({L"记录.txt", L"记录（密码：38wf）.rar"}));
}

// The sections that cannot be presets, each with why, logged by a start without items and
// not by the runs that pack.
TEST_F(PackedWithPreset, SectionsThatCannotBePresetsAreLoggedWithWhy) {
    ASSERT_TRUE(packer_->WriteSettingsFile(
        GbkBytes(kSettings) + GbkBytes(L"[a:b]\r\n[]\r\n[100%]\r\n[默认]\r\n[仅存储]\r\n压缩方式=最大\r\n")));

    ASSERT_EQ(packer_->Run({}, current_), 0);
    ASSERT_EQ(packer_->Run({Item(L"记录.txt")}, current_), 0);

    const std::wstring settings = packer_->Data().units + L"\\压缩配置.ini\t预设：未采用 [";
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  settings + L"a:b]：节名含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），"
                             L"不能用在 packer（预设名）.exe 里",
                  settings + L"]：节名是空的",
                  settings + L"100%]：节名含有 %，资源管理器会改写菜单的命令",
                  settings + L"默认]：节名与菜单里的“默认”同名",
                  settings + L"仅存储]：前面已有同名的节（不分大小写），只用第一节",
                  ItemWide(L"记录.txt") + L"\t压缩包：记录（密码：38wf）.rar\t完成\t退出码：0"}));
}

}  // namespace
