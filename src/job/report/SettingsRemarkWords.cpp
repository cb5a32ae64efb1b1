#include "job/report/SettingsRemarkWords.h"

#include <string_view>

#include "job/report/LogLine.h"
#include "text/CodePage.h"

namespace {

std::u8string_view RemarkMeaning(RemarkBecause why) {
    switch (why) {
        case RemarkBecause::NotAKey: return u8"不是本程序的设置项，没有作用";
        case RemarkBecause::NoEqualsSign: return u8"没有等号（=），没有作用";
        case RemarkBecause::RepeatedKey: return u8"这一节前面已经写过这一项，只用第一行";
        case RemarkBecause::RepeatedSection: return u8"前面已有同名的节，只用第一节";
        case RemarkBecause::OutsideSection: return u8"写在第一节（如 [初始化]）之前，没有作用";
        case RemarkBecause::NotInPreset: return u8"右键菜单只从 [初始化] 读取，写在预设里没有作用";
    }
    return {};
}

// A control character of the file would break the log's line into fields or lines; a long
// line is shown by its start.
std::u8string Shown(const WideText& text) {
    constexpr std::size_t kShownUnits = 40;
    WideText shown{text.units.substr(0, kShownUnits)};
    for (wchar_t& unit : shown.units)
        if (unit < 0x20) unit = L' ';
    if (text.units.size() > kShownUnits) shown.units += L"…";
    const Bytes utf8 = WideToUtf8(shown);
    return std::u8string(utf8.data.begin(), utf8.data.end());
}

}  // namespace

std::u8string SettingsRemarkWords(const SettingsRemark& remark) {
    std::u8string words = u8"设置：";
    if (remark.why != RemarkBecause::RepeatedSection && remark.why != RemarkBecause::OutsideSection) {
        words += u8"[";
        words += Shown(remark.section);
        words += u8"] ";
    }
    words += Shown(remark.line);
    words += u8"：";
    words += RemarkMeaning(remark.why);
    return words;
}

std::u8string IgnoredSettingNote(const IgnoredSetting& ignored) {
    const Bytes words = IgnoredSettingWords(ignored);
    std::u8string note = u8"设置：已忽略 ";
    note.append(words.data.begin(), words.data.end());
    return note;
}
