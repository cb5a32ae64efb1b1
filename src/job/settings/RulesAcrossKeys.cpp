#include "job/settings/RulesAcrossKeys.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "job/settings/RandomPassword.h"

namespace {

// The key's place in kSettingKeys; past the end for a name that is no key.
std::size_t TablePlace(const WideText& name) {
    const auto* key = std::ranges::find_if(kSettingKeys, [&](const SettingKey& row) { return name.units == row.name; });
    return static_cast<std::size_t>(std::distance(std::begin(kSettingKeys), key));
}

}  // namespace

void PasswordGiven(const KeyTextOf& textOf, Settings& settings) {
    settings.passwordGiven = textOf(kPasswordKey).has_value();
}

void PasswordAsksItsLength(Settings& settings) {
    if (const std::optional<IgnoredBecause> why = CheckRandomPassword(settings.password, settings.randomPasswordLength))
        ListIgnored({WideText{kPasswordKey}, settings.password, *why}, settings);
}

void RecoveryVolumesNeedVolumes(const KeyTextOf& textOf, Settings& settings) {
    if (settings.recoveryVolumes.Empty() || !settings.volumeSize.Empty()) return;
    settings.recoveryVolumes = WideText();
    ListIgnored({WideText{kRecoveryVolumesKey}, textOf(kRecoveryVolumesKey).value_or(WideText()),
                 IgnoredBecause::NoVolumes},
                settings);
}

void ApplyRulesAcrossKeys(const KeyTextOf& textOf, Settings& settings) {
    PasswordGiven(textOf, settings);
    PasswordAsksItsLength(settings);
    RecoveryVolumesNeedVolumes(textOf, settings);
}

void ListIgnored(const IgnoredSetting& ignored, Settings& settings) {
    const std::size_t place = TablePlace(ignored.key);
    const auto after = std::ranges::find_if(
        settings.ignored, [&](const IgnoredSetting& listed) { return TablePlace(listed.key) > place; });
    settings.ignored.insert(after, ignored);
}
