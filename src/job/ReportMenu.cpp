#include "job/ReportMenu.h"

#include <memory>
#include <string>
#include <string_view>

#include "job/data/DataFileNames.h"
#include "job/report/LogLine.h"
#include "job/report/ProgressIcon.h"
#include "job/report/RunLog.h"
#include "text/CodePage.h"

namespace {

std::u8string_view MenuChangeMeaning(MenuChange change) {
    switch (change) {
        case MenuChange::RefusedPercent:
            return u8"packer.exe 的路径含有 %，资源管理器会改写菜单的命令（请把 packer 放到路径不含 % 的文件夹）";
        // A failure may be another start's turn at the entries, which it is making meanwhile;
        // the next start tries again.
        case MenuChange::Failed:
        case MenuChange::Unchanged:
        case MenuChange::Changed: break;
    }
    return {};
}

}  // namespace

Bytes MenuLogLine(MenuChange change, const Text& time, const WideText& program) {
    const std::u8string_view meaning = MenuChangeMeaning(change);
    if (meaning.empty()) return {};
    return NoteLine(time, program, std::u8string(u8"右键菜单：未加入：") + std::u8string(meaning));
}

void ReportMenuChange(MenuChange change, const Settings& settings, const WideText& program, const WideText& dataDir,
                      bool startedWithoutItems) {
    const std::u8string_view meaning = MenuChangeMeaning(change);
    if (!settings.explorerMenu || meaning.empty()) return;
    if (settings.log) AppendToLog(dataDir + WideText{kLogFileName}, MenuLogLine(change, LogTime(), program));
    if (!settings.progress || !startedWithoutItems) return;
    const std::unique_ptr<ProgressIcon> icon = ProgressIcon::Show(WideText{L"packer"});
    if (!icon) return;
    Bytes words;
    words.data.assign(meaning.begin(), meaning.end());
    icon->Finish(FinishedNotice{.title = WideText{L"右键菜单：未加入"}, .text = Utf8ToWide(words), .failed = true,
                                 .select = std::nullopt});
}
