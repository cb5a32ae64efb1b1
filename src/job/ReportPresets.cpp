#include "job/ReportPresets.h"

#include <string>
#include <string_view>

#include "job/report/LogLine.h"
#include "text/CodePage.h"

namespace {

std::u8string_view NotAPresetMeaning(NotAPresetBecause why) {
    switch (why) {
        case NotAPresetBecause::EmptyName: return u8"节名是空的";
        case NotAPresetBecause::NotInAFileName:
            return u8"节名含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），不能用在 packer（预设名）.exe 里";
        case NotAPresetBecause::Percent: return u8"节名含有 %，资源管理器会改写菜单的命令";
        case NotAPresetBecause::DefaultEntryName: return u8"节名与菜单里的“默认”同名";
        case NotAPresetBecause::Duplicate: return u8"前面已有同名的节（不分大小写），只用第一节";
    }
    return {};
}

}  // namespace

Bytes NotAPresetLine(const NotAPreset& section, const Text& time, const WideText& settingsPath) {
    // A control character of the name would break the log's line into fields or lines.
    WideText shown = section.name;
    for (wchar_t& unit : shown.units)
        if (unit < 0x20) unit = L' ';
    const Bytes name = WideToUtf8(shown);
    std::u8string note = u8"预设：未采用 [";
    note.append(name.data.begin(), name.data.end());
    note += u8"]：";
    note += NotAPresetMeaning(section.why);
    return NoteLine(time, settingsPath, note);
}

void ReportNotPresets(const SettingsFile& file, const WideText& settingsPath, bool startedWithoutItems,
                      bool menuChanged, LogWriter& log) {
    if (!file.defaults.log || file.notPresets.empty() || !(startedWithoutItems || menuChanged)) return;
    const Text time = LogTime();
    for (const NotAPreset& section : file.notPresets) log.Append(NotAPresetLine(section, time, settingsPath));
}
