#include "job/ReportMenu.h"

#include <optional>
#include <string>
#include <string_view>

#include "job/report/LogLine.h"
#include "text/CodePage.h"

namespace {

// What a change is called, and why it came about.
struct MenuNote {
    std::u8string_view heading;
    std::u8string_view why;
};

std::optional<MenuNote> NoteOf(MenuChange change) {
    switch (change) {
        case MenuChange::RefusedPercent:
            return MenuNote{u8"右键菜单：文件夹空白处未加入",
                            u8"packer.exe 的路径含有 %，资源管理器会改写空白处菜单的命令（文件和文件夹上的菜单项照常可用；"
                            u8"请把 packer 放到路径不含 % 的文件夹）"};
        // A failure may be another start's turn at the entries, which it is making meanwhile
        // (the lock's wait ran out), or a key that refuses to be written; the next start
        // tries again.
        case MenuChange::Failed:
            return MenuNote{u8"右键菜单：出错", u8"注册表里的菜单项未能全部读取或写入，下次启动 packer.exe 时再试"};
        case MenuChange::Unchanged:
        case MenuChange::Changed: break;
    }
    return std::nullopt;
}

WideText WideOf(std::u8string_view utf8) {
    Bytes bytes;
    bytes.data.assign(utf8.begin(), utf8.end());
    return Utf8ToWide(bytes);
}

}  // namespace

Bytes MenuLogLine(MenuChange change, const Text& time, const WideText& program) {
    const std::optional<MenuNote> note = NoteOf(change);
    if (!note) return {};
    return NoteLine(time, program, std::u8string(note->heading) + u8"：" + std::u8string(note->why));
}

void ReportMenuChange(MenuChange change, const Settings& settings, const WideText& program, bool startedWithoutItems,
                      LogWriter& log, RunIcon& icon) {
    const std::optional<MenuNote> note = NoteOf(change);
    if (!settings.explorerMenu || !note) return;
    if (settings.log) log.Append(MenuLogLine(change, LogTime(), program));
    // A failure needs nothing of the user, who would only be told to start again.
    if (change != MenuChange::RefusedPercent || !settings.progress || !startedWithoutItems) return;
    if (!icon.Show(WideText{L"packer"})) return;
    icon.Finish(FinishedNotice{.title = WideOf(note->heading), .text = WideOf(note->why), .failed = true,
                               .select = std::nullopt});
}
