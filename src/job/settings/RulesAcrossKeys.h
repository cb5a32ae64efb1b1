#pragma once
// The rules across keys: what one key's value asks for depends on another's, or on more than
// the value's kind. Each is a step of its own, run in this order once the table has read every
// key (CheckSettings, Settings.h); a new rule is a step here.
#include <functional>
#include <optional>

#include "job/settings/Settings.h"
#include "text/Text.h"

// Each key's text by the key's name; absent for a key the file does not give.
using KeyTextOf = std::function<std::optional<WideText>(const wchar_t* key)>;

// Only a 密码 line with an equals sign says what the archives are locked with.
void PasswordGiven(const KeyTextOf& textOf, Settings& settings);

// A 密码 of 随机 or 随机<n> asks for a made password of that length (RandomPassword.h).
void PasswordAsksItsLength(Settings& settings);

// 恢复卷 asks for recovery volumes of a set of volumes: without 分卷大小 a valid value lands
// nowhere and is listed as it was read.
void RecoveryVolumesNeedVolumes(const KeyTextOf& textOf, Settings& settings);

// Every step above, in order.
void ApplyRulesAcrossKeys(const KeyTextOf& textOf, Settings& settings);

// Lists a value not used where kSettingKeys lists its key: the log's order is the table's,
// whichever step found the value.
void ListIgnored(const IgnoredSetting& ignored, Settings& settings);
