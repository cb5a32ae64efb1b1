#include "job/ReadPackSettings.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "job/DataFileNames.h"
#include "job/IniValue.h"
#include "job/ReadFileBytes.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "win/GrowingBuffer.h"

namespace {

// A value that fills the buffer (size - 1 bytes and the NUL) may have been cut.
Text ReadSetting(const char* key, const Text& settingsPath) {
    const auto value = FillGrowingBuffer<char>(1024, [&](char* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD count = GetPrivateProfileStringA(kSettingsSection, key, nullptr, buffer, static_cast<DWORD>(size),
                                                     settingsPath.CStr());
        return count + std::size_t{1} < size ? std::size_t{count} : size;
    });
    return value ? Text(*value) : Text();
}

bool StartsWith(const Bytes& bytes, std::initializer_list<std::uint8_t> mark) {
    return bytes.Size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.data.begin());
}

Bytes After(const Bytes& bytes, std::size_t count) { return Bytes{{bytes.data.begin() + count, bytes.data.end()}}; }

// The file's text when it is stored as Unicode; nothing when it is code page 936 or cannot
// be read, which the platform's reader then reads as it always has.
std::optional<WideText> UnicodeText(const Bytes& file) {
    if (StartsWith(file, {0xFF, 0xFE})) return Utf16BytesToWide(After(file, 2), false);
    if (StartsWith(file, {0xFE, 0xFF})) return Utf16BytesToWide(After(file, 2), true);
    if (StartsWith(file, {0xEF, 0xBB, 0xBF})) return Utf8ToWide(After(file, 3));
    // Without a mark the section header tells which it is: valid UTF-8 never holds its code
    // page 936 spelling (B3 F5 ...: F5 is no UTF-8 byte), and a code page 936 file holds its
    // UTF-8 spelling only as mojibake (鍒濆...).
    const Text header = Text("[") + Text(kSettingsSection) + Text("]");
    if (ContainsAtCharStart(Text(std::string(file.data.begin(), file.data.end())), header)) return std::nullopt;
    const Bytes utf8Header = TextToUtf8(header);
    if (std::search(file.data.begin(), file.data.end(), utf8Header.data.begin(), utf8Header.data.end()) ==
        file.data.end())
        return std::nullopt;
    return Utf8ToWide(file);
}

// The optional keys, read the same way in every encoding.
struct OptionKey {
    const char* key;
    OptionText PackOptionTexts::*text;
};
constexpr OptionKey kOptionKeys[] = {
    {kSeparateItemsKey, &PackOptionTexts::SeparateItems},
    {kVolumeSizeKey, &PackOptionTexts::VolumeSize},
    {kRecoveryRecordKey, &PackOptionTexts::RecoveryRecord},
    {kExcludeKey, &PackOptionTexts::Exclude},
    {kTestAfterPackingKey, &PackOptionTexts::TestAfterPacking},
    {kLogKey, &PackOptionTexts::Log},
    {kProgressKey, &PackOptionTexts::Progress},
};

PackSettings ReadUnicodeSettings(const WideText& file) {
    const WideText section = TextToWide(Text(kSettingsSection));
    const std::optional<Text> password = WideToTextExactly(IniValue(file, section, TextToWide(Text(kPasswordKey))));
    const std::optional<Text> flag = WideToTextExactly(IniValue(file, section, TextToWide(Text(kNameShowsPasswordKey))));
    PackSettings settings;
    settings.Password = password.value_or(Text());
    settings.PasswordFits = password.has_value();
    settings.NameShowsPassword = flag.value_or(Text());
    for (const OptionKey& option : kOptionKeys) {
        const std::optional<Text> value = WideToTextExactly(IniValue(file, section, TextToWide(Text(option.key))));
        settings.Options.*option.text = OptionText{value.value_or(Text()), value.has_value()};
    }
    return settings;
}

}  // namespace

PackSettings ReadPackSettings(const Text& settingsPath) {
    if (const std::optional<Bytes> file = ReadFileBytes(settingsPath)) {
        if (const std::optional<WideText> text = UnicodeText(*file)) return ReadUnicodeSettings(*text);
    }
    PackSettings settings;
    settings.Password = ReadSetting(kPasswordKey, settingsPath);
    settings.NameShowsPassword = ReadSetting(kNameShowsPasswordKey, settingsPath);
    for (const OptionKey& option : kOptionKeys)
        settings.Options.*option.text = OptionText{ReadSetting(option.key, settingsPath), true};
    return settings;
}
