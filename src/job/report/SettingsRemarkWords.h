#pragma once
#include <string>

#include "job/settings/SettingsFile.h"
#include "job/words/Language.h"

// A line of the settings file that does nothing, in plain words (UTF-8), the same in the log
// and in the notice: "设置：[初始化] 密码 abc：不是本程序的设置项，没有作用".
std::u8string SettingsRemarkWords(const SettingsRemark& remark, Language language);

// A value the settings ignore, as the notice names it: "设置：已忽略 分卷大小=abc（…）".
std::u8string IgnoredSettingNote(const IgnoredSetting& ignored, Language language);
