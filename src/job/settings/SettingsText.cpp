#include "job/settings/SettingsText.h"

#include "job/files/ReadFileBytes.h"
#include "job/settings/IniValue.h"
#include "job/settings/Settings.h"
#include "text/CodePage.h"
#include "text/SavedText.h"

namespace {

// Whether the text names the settings' section or one of their keys: the names of a file read
// in the code page it was saved in, which in another code page are other characters.
bool HoldsSettingsNames(const WideText& text) {
    const IniFile ini = ReadIni(text);
    if (FirstSection(ini, kSettingsSection)) return true;
    for (const IniSection& section : ini.sections)
        for (const IniLine& line : section.lines)
            if (FindSettingKey(line.name)) return true;
    for (const IniLine& line : ini.outside)
        if (FindSettingKey(line.name)) return true;
    return false;
}

}  // namespace

WideText DecodeSettingsText(const Bytes& file, unsigned systemCodePage) {
    const WideText saved = DecodeSavedText(file);
    if (DetectSavedEncoding(file) != SavedEncoding::Gbk || systemCodePage == kCodePageGbk ||
        systemCodePage == kCodePageUtf8 || HoldsSettingsNames(saved))
        return saved;
    const WideText system = CodePageToWide(file, systemCodePage);
    return HoldsSettingsNames(system) ? system : saved;
}

std::optional<WideText> ReadSettingsText(const WideText& settingsPath) {
    const std::optional<Bytes> file = ReadFileBytes(settingsPath);
    if (!file) return std::nullopt;
    return DecodeSettingsText(*file, SystemCodePage());
}
