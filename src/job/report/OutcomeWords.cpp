#include "job/report/OutcomeWords.h"

#include <string>
#include <string_view>

#include "job/publish/ArchiverExitCodes.h"
#include "text/CodePage.h"

namespace {

Bytes Words(std::u8string_view first, std::u8string_view second = {}) {
    std::u8string joined(first);
    joined += second;
    Bytes words;
    words.data.assign(joined.begin(), joined.end());
    return words;
}

// What the archiver's exit codes mean, in its own documentation's order.
std::u8string_view ExitCodeMeaning(std::uint32_t code, bool tested) {
    switch (code) {
        case 2: return u8"压缩程序遇到严重错误";
        case 3: return tested ? u8"压缩后测试未通过，压缩包已删除" : u8"数据校验出错";
        case 4: return u8"压缩包已被锁定";
        case 5: return u8"写入出错（例如磁盘已满）";
        // A file it could not open: held by another program with no sharing at all (with -dh),
        // removed while packing, or refused; the file, looked at after the run, tells which.
        case 6: return u8"有文件无法打开";
        case 7: return u8"压缩程序的参数有误";
        case 8: return u8"内存不足";
        case 9: return u8"无法创建压缩包";
        case 10: return u8"没有要压缩的文件（可能都被排除了）";
        case 11: return u8"密码错误";
        case 12: return u8"读取出错";
        case 255: return u8"压缩被中断";
        // cmd.exe's answer for a program it cannot find.
        case 9009: return u8"找不到压缩程序 data\\Rar.exe";
        default: return u8"压缩程序出错";
    }
}

// What each reason means to the user. Unstated without an exit code means the archiver did
// not run to its end.
std::u8string_view NoArchiveMeaning(NoArchiveBecause why) {
    switch (why) {
        case NoArchiveBecause::Unstated: return u8"压缩程序未能运行";
        case NoArchiveBecause::NotAnItem: return u8"空的名字，或整个驱动器、共享文件夹，不能压缩";
        case NoArchiveBecause::ItemMissing: return u8"找不到这个文件或文件夹";
        case NoArchiveBecause::LinkLoop: return u8"文件夹里有指回上层文件夹的链接，会无休止地循环";
        case NoArchiveBecause::NameInvalid: return u8"名字含有无效的字符";
        case NoArchiveBecause::PasswordNotInName:
            return u8"密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），不能放进压缩包的名字"
                   u8"（请改密码，或设置 文件名带密码=假）";
        case NoArchiveBecause::NameFormatUnknown:
            return u8"名字格式里有不认识的 {…}（只能用 {名称}、{密码}、{日期}、{时间}、{随机}）";
        case NoArchiveBecause::PasswordNotInNameFormat:
            return u8"密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），不能放进压缩包的名字"
                   u8"（请改密码，或从 名字格式 里去掉 {密码}）";
        case NoArchiveBecause::NameFormatEmpty: return u8"按名字格式得出的名字是空的";
        case NoArchiveBecause::NameFormatElsewhere:
            return u8"按名字格式得出的名字含有 \\ 或 /，或只有点，会把压缩包放到别的文件夹";
        case NoArchiveBecause::NameFormatCharacters:
            return u8"按名字格式得出的名字含有文件名不能使用的字符（: * ? \" < > | 或控制字符）";
        case NoArchiveBecause::NameFormatEnd: return u8"按名字格式得出的名字以点或空格结尾";
        case NoArchiveBecause::NameFormatReserved: return u8"按名字格式得出的名字是系统保留的设备名（如 CON、NUL、COM1）";
        case NoArchiveBecause::NameFormatTooLong: return u8"按名字格式得出的名字太长";
        case NoArchiveBecause::RandomNotMade: return u8"系统的随机数来源不可用，无法生成随机密码或名字";
        case NoArchiveBecause::PasswordNotKept:
            return u8"随机密码既不在压缩包的名字里，也不记进日志，压缩包会无人能打开"
                   u8"（请设置 日志=真 或 文件名带密码=真，或在 名字格式 里加上 {密码}）";
        case NoArchiveBecause::SeveralItems: return u8"一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）";
        case NoArchiveBecause::UnknownPreset:
            return u8"压缩配置.ini 里没有所选的预设（菜单项或 packer（预设名）.exe 括号里的名字），请加上这一节或改回名字";
        case NoArchiveBecause::PasswordNotGiven:
            return u8"设置文件里没有看得懂的密码一行，不知道该用什么密码（请在 [初始化] 下写 密码=…，"
                   u8"不加密就写 密码=；在非简体中文的 Windows 上用记事本保存时请选 UTF-8）";
        case NoArchiveBecause::SettingsNotRead: return u8"无法读取设置文件";
        case NoArchiveBecause::ArchiverMissing: return u8"找不到压缩程序 data\\Rar.exe";
        case NoArchiveBecause::ArchiverNotRunnable: return u8"压缩程序无法运行：data\\Rar.exe 可能已损坏，删除它后再试";
        case NoArchiveBecause::CommentNotRead: return u8"无法读取注释文件 data\\注释.txt";
        case NoArchiveBecause::FolderNotWritable: return u8"压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）";
        case NoArchiveBecause::OutputFolderMissing: return u8"输出文件夹不存在";
        case NoArchiveBecause::OutputFolderNotWritable: return u8"输出文件夹无法写入";
        case NoArchiveBecause::OutputFolderInsideItem: return u8"输出文件夹在要压缩的文件夹里面";
        case NoArchiveBecause::DiskFull: return u8"磁盘空间不足";
        case NoArchiveBecause::FileRemoved: return u8"有文件在压缩时被删除";
        case NoArchiveBecause::FileHeld: return u8"有文件被其他程序占用";
        case NoArchiveBecause::FileNotOpened: return u8"有文件无法打开";
        case NoArchiveBecause::CommentNotWritten: return u8"无法写入注释的临时副本";
        case NoArchiveBecause::JournalNotWritten: return u8"无法写入记录临时文件的清单";
        case NoArchiveBecause::ArchiverNotStarted: return u8"压缩程序无法启动";
        case NoArchiveBecause::NothingWritten: return u8"压缩程序没有写出压缩包";
        case NoArchiveBecause::NotPublished: return u8"压缩包无法以它的名字保存";
        case NoArchiveBecause::Cancelled: return u8"已取消";
        case NoArchiveBecause::NoChildren: return u8"文件夹里没有文件或文件夹（子项分别压缩=真 时逐个压缩它里面的每一项）";
        case NoArchiveBecause::ChildrenNotListed: return u8"无法列出文件夹里的文件和文件夹";
    }
    return u8"压缩程序未能运行";
}

bool FoundAfterTheRun(NoArchiveBecause why) {
    switch (why) {
        case NoArchiveBecause::DiskFull:
        case NoArchiveBecause::ArchiverNotRunnable:
        case NoArchiveBecause::FileRemoved:
        case NoArchiveBecause::FileHeld:
        case NoArchiveBecause::FileNotOpened: return true;
        case NoArchiveBecause::Unstated:
        case NoArchiveBecause::NotAnItem:
        case NoArchiveBecause::ItemMissing:
        case NoArchiveBecause::LinkLoop:
        case NoArchiveBecause::NameInvalid:
        case NoArchiveBecause::PasswordNotInName:
        case NoArchiveBecause::NameFormatUnknown:
        case NoArchiveBecause::PasswordNotInNameFormat:
        case NoArchiveBecause::NameFormatEmpty:
        case NoArchiveBecause::NameFormatElsewhere:
        case NoArchiveBecause::NameFormatCharacters:
        case NoArchiveBecause::NameFormatEnd:
        case NoArchiveBecause::NameFormatReserved:
        case NoArchiveBecause::NameFormatTooLong:
        case NoArchiveBecause::RandomNotMade:
        case NoArchiveBecause::PasswordNotKept:
        case NoArchiveBecause::SeveralItems:
        case NoArchiveBecause::UnknownPreset:
        case NoArchiveBecause::PasswordNotGiven:
        case NoArchiveBecause::SettingsNotRead:
        case NoArchiveBecause::ArchiverMissing:
        case NoArchiveBecause::CommentNotRead:
        case NoArchiveBecause::FolderNotWritable:
        case NoArchiveBecause::OutputFolderMissing:
        case NoArchiveBecause::OutputFolderNotWritable:
        case NoArchiveBecause::OutputFolderInsideItem:
        case NoArchiveBecause::CommentNotWritten:
        case NoArchiveBecause::JournalNotWritten:
        case NoArchiveBecause::ArchiverNotStarted:
        case NoArchiveBecause::NothingWritten:
        case NoArchiveBecause::NotPublished:
        case NoArchiveBecause::Cancelled:
        case NoArchiveBecause::NoChildren:
        case NoArchiveBecause::ChildrenNotListed: return false;
    }
    return false;
}

std::u8string_view WhyNotPacked(const PackOutcome& outcome, bool testAfterPacking) {
    // A cause found after the archiver's end is closer than its exit code: a full disk ends
    // the Windows archiver with "read error" as often as with "write error"; 6 is any file it
    // could not open, and 9009 a damaged archiver as much as a missing one.
    if (FoundAfterTheRun(outcome.why)) return NoArchiveMeaning(outcome.why);
    const bool archiverFailed = outcome.exitCode && !ArchiverKeepsArchive(*outcome.exitCode);
    return archiverFailed ? ExitCodeMeaning(*outcome.exitCode, testAfterPacking) : NoArchiveMeaning(outcome.why);
}

}  // namespace

Bytes OutcomeWords(const PackOutcome& outcome, bool testAfterPacking) {
    if (outcome.archive && outcome.exitCode == 0u) return Words(u8"完成");
    if (outcome.archive) return Words(u8"完成，但有文件未能读取");
    Bytes words = Words(u8"未压缩：");
    const Bytes why = NoArchiveWords(outcome, testAfterPacking);
    words.data.insert(words.data.end(), why.data.begin(), why.data.end());
    return words;
}

// The file the reason is about follows it, whole: the log keeps it, the notice shortens it.
Bytes NoArchiveWords(const PackOutcome& outcome, bool testAfterPacking) {
    Bytes words = Words(WhyNotPacked(outcome, testAfterPacking));
    if (outcome.about.Empty()) return words;
    const Bytes about = WideToUtf8(outcome.about);
    const std::u8string_view colon = u8"：";
    words.data.insert(words.data.end(), colon.begin(), colon.end());
    words.data.insert(words.data.end(), about.data.begin(), about.data.end());
    if (outcome.systemText.Empty()) return words;
    const Bytes system = WideToUtf8(WideText{L"（" + outcome.systemText.units + L"）"});
    words.data.insert(words.data.end(), system.data.begin(), system.data.end());
    return words;
}
