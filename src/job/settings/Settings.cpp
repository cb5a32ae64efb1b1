#include "job/settings/Settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "job/settings/IniValue.h"
#include "job/settings/LeadingNumber.h"
#include "job/settings/RulesAcrossKeys.h"
#include "text/AsciiLetters.h"
#include "text/Blank.h"
#include "text/Digits.h"
#include "text/FullWidth.h"

namespace {

constexpr wchar_t kSettingNo[] = L"假";
// What a user who answers a question writes for yes and no.
constexpr wchar_t kSettingYesWord[] = L"是";
constexpr wchar_t kSettingNoWord[] = L"否";
constexpr wchar_t kFullWidthSemicolon = L'；';
constexpr wchar_t kFullWidthPercent[] = L"％";

// The member a key lands in, of the type T its kind names.
template <typename T>
constexpr bool Lands(const SettingKey& key) {
    const auto* member = std::get_if<T Settings::*>(&key.member);
    return member && *member;
}

constexpr bool LandsWhereItsKindSays(const SettingKey& key) {
    switch (key.kind) {
        case SettingKind::Text: return Lands<WideText>(key);
        case SettingKind::YesNo:
        case SettingKind::YesNoQuiet: return Lands<bool>(key);
        case SettingKind::Size: return Lands<WideText>(key);
        case SettingKind::Percent: return Lands<int>(key);
        case SettingKind::VolumeCount: return Lands<WideText>(key);
        case SettingKind::Masks: return Lands<std::vector<WideText>>(key);
        case SettingKind::Way: return Lands<CompressionWay>(key);
    }
    return false;
}
static_assert(std::ranges::all_of(kSettingKeys, LandsWhereItsKindSays),
              "each key lands in a member of the type its kind names");

template <typename T>
T& Member(Settings& settings, const SettingKey& key) {
    return settings.*std::get<T Settings::*>(key.member);
}

// A yes to both yes/no kinds; YesNo alone also checks for a no.
bool IsYes(const WideText& value) { return value.units == kSettingYes || value.units == kSettingYesWord; }

// The checks of the kinds Settings.h lists as checked, and the split of Masks, each given a
// value that is not empty: they set their member when the value is valid (a YesNo member is
// no otherwise, as it was) and otherwise leave it and say why the value is ignored.

std::optional<IgnoredBecause> CheckYesNo(const WideText& value, bool& yes) {
    if (IsYes(value)) {
        yes = true;
    } else if (value.units == kSettingNo || value.units == kSettingNoWord) {
        yes = false;
    } else {
        return IgnoredBecause::NotYesOrNo;
    }
    return std::nullopt;
}

// The numbers' checks read a full-width ４ｇ as the 4g the user meant.
std::optional<IgnoredBecause> CheckSize(const WideText& value, WideText& size) {
    const auto [number, unit] = LeadingNumber(HalfWidthForms(value.units));
    if (!unit.empty() && unit.size() <= 2 && (unit.size() == 1 || unit[1] == L'b' || unit[1] == L'B')) {
        const wchar_t letter = AsciiLower(unit[0]);
        const bool unitKnown = letter == L'k' || letter == L'm' || letter == L'g';
        if (unitKnown && !number.empty() && number.size() <= 9 && number != L"0") {
            size = WideText{number + letter};
            return std::nullopt;
        }
    }
    return IgnoredBecause::NotASize;
}

std::optional<IgnoredBecause> CheckPercent(const WideText& value, int& percent) {
    const auto [number, rest] = LeadingNumber(HalfWidthForms(value.units));
    const bool restFits = rest.empty() || rest == L"%" || rest == kFullWidthPercent;
    const int read = !number.empty() && number.size() <= 2 ? std::stoi(number) : 0;
    if (!restFits || read < 1 || read > 10) return IgnoredBecause::NotAPercent;
    percent = read;
    return std::nullopt;
}

// Without volumes the count asks for nothing (RecoveryVolumesNeedVolumes, RulesAcrossKeys.h).
std::optional<IgnoredBecause> CheckVolumeCount(const WideText& value, WideText& count) {
    const auto [number, rest] = LeadingNumber(HalfWidthForms(value.units));
    const bool percent = rest == L"%" || rest == kFullWidthPercent;
    const int n = !number.empty() && number.size() <= 3 ? std::stoi(number) : 0;
    if ((!rest.empty() && !percent) || n < 1 || n > 100) return IgnoredBecause::NotAVolumeCount;
    count = WideText{number + (percent ? L"%" : L"")};
    return std::nullopt;
}

std::optional<IgnoredBecause> CheckMasks(const WideText& value, std::vector<WideText>& masks) {
    const std::wstring_view units(value.units);
    std::size_t start = 0;
    for (std::size_t pos = 0;; ++pos) {
        const bool end = pos >= units.size();
        if (end || units[pos] == L';' || units[pos] == kFullWidthSemicolon) {
            const WideText mask{std::wstring(WithoutBlanksAround(units.substr(start, pos - start), IsTypedBlank))};
            if (!mask.Empty()) masks.push_back(mask);
            if (end) break;
            start = pos + 1;
        }
    }
    return std::nullopt;
}

std::optional<IgnoredBecause> CheckWay(const WideText& value, CompressionWay& way) {
    struct Named {
        const wchar_t* name;
        CompressionWay way;
    };
    static constexpr Named kWays[] = {
        {L"标准", CompressionWay::Standard},
        {L"最快", CompressionWay::Fastest},
        {L"存储", CompressionWay::Store},
        {L"最大", CompressionWay::Best},
        {L"標準", CompressionWay::Standard},
        {L"存儲", CompressionWay::Store},
    };
    for (const Named& named : kWays) {
        if (value.units == named.name) {
            way = named.way;
            return std::nullopt;
        }
    }
    return IgnoredBecause::NotAMethod;
}

std::optional<IgnoredBecause> Check(const SettingKey& key, const WideText& value, Settings& settings) {
    switch (key.kind) {
        case SettingKind::YesNo: return CheckYesNo(value, Member<bool>(settings, key));
        case SettingKind::Size: return CheckSize(value, Member<WideText>(settings, key));
        case SettingKind::Percent: return CheckPercent(value, Member<int>(settings, key));
        case SettingKind::VolumeCount: return CheckVolumeCount(value, Member<WideText>(settings, key));
        case SettingKind::Masks: return CheckMasks(value, Member<std::vector<WideText>>(settings, key));
        case SettingKind::Way: return CheckWay(value, Member<CompressionWay>(settings, key));
        case SettingKind::Text:
        case SettingKind::YesNoQuiet: break;
    }
    return std::nullopt;
}

// The key's text in its member, or in settings.ignored.
void Land(const SettingKey& key, const WideText& value, Settings& settings) {
    std::optional<IgnoredBecause> why;
    switch (key.kind) {
        case SettingKind::Text: Member<WideText>(settings, key) = value; break;
        case SettingKind::YesNoQuiet: Member<bool>(settings, key) = IsYes(value); break;
        case SettingKind::YesNo:
        case SettingKind::Size:
        case SettingKind::Percent:
        case SettingKind::VolumeCount:
        case SettingKind::Masks:
        case SettingKind::Way:
            if (!value.Empty()) why = Check(key, value, settings);
            break;
    }
    if (why) settings.ignored.push_back({WideText{key.name}, value, *why});
}

}  // namespace

const SettingKey* FindSettingKey(std::wstring_view name) {
    for (const SettingKey& key : kSettingKeys) {
        if (SameIniName(name, key.name)) return &key;
        for (const wchar_t* form : key.traditional)
            if (form && SameIniName(name, form)) return &key;
    }
    return nullptr;
}

Settings CheckSettings(const std::function<std::optional<WideText>(const wchar_t* key)>& textOf) {
    Settings settings;
    for (const SettingKey& key : kSettingKeys) {
        Land(key, textOf(key.name).value_or(WideText()), settings);
    }
    ApplyRulesAcrossKeys(textOf, settings);
    return settings;
}
