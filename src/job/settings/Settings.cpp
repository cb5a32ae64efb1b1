#include "job/settings/Settings.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "job/files/ReadFileBytes.h"
#include "job/settings/IniValue.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/SavedText.h"
#include "win/GrowingBuffer.h"

namespace {

constexpr char kSettingNo[] = "\xBC\xD9";     // 假
const Text kFullWidthSemicolon("\xA3\xBB");  // ；
const Text kFullWidthPercent("\xA3\xA5");    // ％
const Text kIdeographicBlank("\xA1\xA1");    // the full-width blank

// The member a key lands in, of the type T its kind names.
template <typename T>
constexpr bool Lands(const SettingKey& key) {
    const auto* member = std::get_if<T Settings::*>(&key.member);
    return member && *member;
}

constexpr bool LandsWhereItsKindSays(const SettingKey& key) {
    const bool fits = key.fits != nullptr;
    switch (key.kind) {
        case SettingKind::Text: return Lands<Text>(key) && fits;
        case SettingKind::YesNo:
        case SettingKind::YesNoQuiet: return Lands<bool>(key) && !fits;
        case SettingKind::Size: return Lands<Text>(key) && !fits;
        case SettingKind::Percent: return Lands<int>(key) && !fits;
        case SettingKind::Masks: return Lands<std::vector<Text>>(key) && !fits;
        case SettingKind::Way: return Lands<CompressionWay>(key) && !fits;
    }
    return false;
}
static_assert(std::ranges::all_of(kSettingKeys, LandsWhereItsKindSays),
              "each key lands in a member of the type its kind names");

template <typename T>
T& Member(Settings& settings, const SettingKey& key) {
    return settings.*std::get<T Settings::*>(key.member);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A value split after its leading digits; the digits less leading zeros ("0" stays).
struct Number {
    std::string digits;
    std::string rest;
};

Number LeadingNumber(const std::string& bytes) {
    std::size_t end = 0;
    while (end < bytes.size() && IsDigit(bytes[end])) ++end;
    std::size_t first = 0;
    while (first + 1 < end && bytes[first] == '0') ++first;
    return {bytes.substr(first, end - first), bytes.substr(end)};
}

// The checks of the checked kinds (Settings.h says what each takes), each given a value that
// code page 936 holds and that is not empty: they set their member when the value is valid,
// and otherwise leave it and say why the value is ignored.

std::optional<IgnoredBecause> CheckYesNo(const Text& value, bool& yes) {
    yes = value == Text(kSettingYes);
    if (yes || value == Text(kSettingNo)) return std::nullopt;
    return IgnoredBecause::NotYesOrNo;
}

std::optional<IgnoredBecause> CheckSize(const Text& value, Text& size) {
    const auto [number, unit] = LeadingNumber(value.Bytes());
    if (!unit.empty() && unit.size() <= 2 && (unit.size() == 1 || unit[1] == 'b' || unit[1] == 'B')) {
        const char letter = static_cast<char>(unit[0] | 0x20);  // ASCII lower case
        const bool unitKnown = letter == 'k' || letter == 'm' || letter == 'g';
        if (unitKnown && !number.empty() && number.size() <= 9 && number != "0") {
            size = Text(number + letter);
            return std::nullopt;
        }
    }
    return IgnoredBecause::NotASize;
}

std::optional<IgnoredBecause> CheckPercent(const Text& value, int& percent) {
    const auto [number, rest] = LeadingNumber(value.Bytes());
    const bool restFits = rest.empty() || rest == "%" || Text(rest) == kFullWidthPercent;
    const int read = !number.empty() && number.size() <= 2 ? std::stoi(number) : 0;
    if (!restFits || read < 1 || read > 10) return IgnoredBecause::NotAPercent;
    percent = read;
    return std::nullopt;
}

bool StartsAt(const std::string& bytes, std::size_t pos, const Text& part) {
    return bytes.compare(pos, part.Size(), part.Bytes()) == 0;
}

// The mask less ASCII and ideographic blanks on both ends, walked by characters so that the
// trail byte of a character is never taken for a blank.
Text WithoutBlanksAround(const std::string& bytes) {
    const Text text(bytes);
    std::size_t first = 0;
    std::size_t end = 0;
    bool seen = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t next = NextGbkChar(text, pos);
        const bool blank = bytes[pos] == ' ' || bytes[pos] == '\t' || StartsAt(bytes, pos, kIdeographicBlank);
        if (!blank) {
            if (!seen) first = pos;
            seen = true;
            end = next;
        }
        pos = next;
    }
    return seen ? Text(bytes.substr(first, end - first)) : Text();
}

std::optional<IgnoredBecause> CheckMasks(const Text& value, std::vector<Text>& masks) {
    const std::string& bytes = value.Bytes();
    std::size_t start = 0;
    for (std::size_t pos = 0;; pos = NextGbkChar(value, pos)) {
        const bool end = pos >= bytes.size();
        if (end || bytes[pos] == ';' || StartsAt(bytes, pos, kFullWidthSemicolon)) {
            const Text mask = WithoutBlanksAround(bytes.substr(start, pos - start));
            if (!mask.Empty()) masks.push_back(mask);
            if (end) break;
            start = NextGbkChar(value, pos);
        }
    }
    return std::nullopt;
}

std::optional<IgnoredBecause> CheckWay(const Text& value, CompressionWay& way) {
    struct Named {
        const char* name;
        CompressionWay way;
    };
    static constexpr Named kWays[] = {
        {"\xB1\xEA\xD7\xBC", CompressionWay::Standard},  // 标准
        {"\xD7\xEE\xBF\xEC", CompressionWay::Fastest},   // 最快
        {"\xB4\xE6\xB4\xA2", CompressionWay::Store},     // 存储
        {"\xD7\xEE\xB4\xF3", CompressionWay::Best},      // 最大
    };
    for (const Named& named : kWays) {
        if (value == Text(named.name)) {
            way = named.way;
            return std::nullopt;
        }
    }
    return IgnoredBecause::NotAMethod;
}

std::optional<IgnoredBecause> Check(const SettingKey& key, const Text& value, Settings& settings) {
    switch (key.kind) {
        case SettingKind::YesNo: return CheckYesNo(value, Member<bool>(settings, key));
        case SettingKind::Size: return CheckSize(value, Member<Text>(settings, key));
        case SettingKind::Percent: return CheckPercent(value, Member<int>(settings, key));
        case SettingKind::Masks: return CheckMasks(value, Member<std::vector<Text>>(settings, key));
        case SettingKind::Way: return CheckWay(value, Member<CompressionWay>(settings, key));
        case SettingKind::Text:
        case SettingKind::YesNoQuiet: break;
    }
    return std::nullopt;
}

// The key's text in its member, or in settings.ignored.
void Land(const SettingKey& key, const SettingText& text, Settings& settings) {
    if (key.kind == SettingKind::Text) {
        Member<Text>(settings, key) = text.value;
        settings.*key.fits = text.fits;
    } else if (key.kind == SettingKind::YesNoQuiet) {
        Member<bool>(settings, key) = text.value == Text(kSettingYes);
    } else if (!text.fits) {
        settings.ignored.push_back({Text(key.name), Text(), IgnoredBecause::NotCodePage936});
    } else if (!text.value.Empty()) {
        if (const std::optional<IgnoredBecause> why = Check(key, text.value, settings))
            settings.ignored.push_back({Text(key.name), text.value, *why});
    }
}

// A value that fills the buffer (size - 1 bytes and the NUL) may have been cut.
Text PlatformValue(const char* key, const Text& settingsPath) {
    const auto value = FillGrowingBuffer<char>(1024, [&](char* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD count = GetPrivateProfileStringA(kSettingsSection, key, nullptr, buffer, static_cast<DWORD>(size),
                                                     settingsPath.CStr());
        return count + std::size_t{1} < size ? std::size_t{count} : size;
    });
    return value ? Text(*value) : Text();
}

// The file's text when it is stored as Unicode; nothing when it is code page 936 or cannot
// be read, which the platform's reader then reads as it always has.
std::optional<WideText> UnicodeText(const Bytes& file) {
    if (DetectSavedEncoding(file) == SavedEncoding::Gbk) return std::nullopt;
    return DecodeSavedText(file);
}

}  // namespace

Settings CheckSettings(const std::function<SettingText(const char* key)>& textOf) {
    Settings settings;
    for (const SettingKey& key : kSettingKeys) Land(key, textOf(key.name), settings);
    return settings;
}

Settings ReadSettings(const Text& settingsPath) {
    const std::optional<Bytes> file = ReadFileBytes(settingsPath);
    const std::optional<WideText> unicode = file ? UnicodeText(*file) : std::nullopt;
    const WideText section = TextToWide(Text(kSettingsSection));
    return CheckSettings([&](const char* key) {
        if (!unicode) return SettingText{PlatformValue(key, settingsPath), true};
        const std::optional<Text> value = WideToTextExactly(IniValue(*unicode, section, TextToWide(Text(key))));
        return SettingText{value.value_or(Text()), value.has_value()};
    });
}
