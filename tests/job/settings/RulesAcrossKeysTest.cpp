// The rules across keys, each step on its own: what it sets and what it lists, and where.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/settings/RulesAcrossKeys.h"
#include "support/Gbk.h"

namespace {

WideText Value(const char8_t* utf8) { return WideText{Wide(utf8)}; }

// "<key>=<value>" for each ignored value, in order (the reason is asserted on its own).
std::string Shown(const std::vector<IgnoredSetting>& ignored) {
    std::string shown;
    for (const IgnoredSetting& setting : ignored) {
        shown += "[";
        shown += Utf8Of(setting.key.units);
        shown += "=";
        shown += Utf8Of(setting.value.units);
        shown += "]";
    }
    return shown;
}

// A lookup of one key's text; every other key reads as absent.
KeyTextOf OneKey(const wchar_t* name, std::optional<WideText> text) {
    return [name, text](const wchar_t* key) { return std::wstring(key) == name ? text : std::nullopt; };
}

struct GivenCase {
    std::optional<WideText> password;
    bool given;
};

TEST(RulesAcrossKeys, OnlyAPasswordLineGivesThePassword) {
    const GivenCase cases[] = {
        {std::nullopt, false},
        {WideText{}, true},  // 密码= : packs without a password, as the user wrote
        {Value(u8"38wf"), true},
    };
    for (const GivenCase& c : cases) {
        Settings settings;
        PasswordGiven(OneKey(kPasswordKey, c.password), settings);
        EXPECT_EQ(settings.passwordGiven, c.given) << Utf8Of(c.password.value_or(WideText{L"(absent)"}).units);
    }
}

struct LengthCase {
    const char8_t* password;
    unsigned length;
    bool listed;  // as NotALength
};

TEST(RulesAcrossKeys, ARandomPasswordAsksItsLength) {
    const LengthCase cases[] = {
        {u8"", 0, false},
        {u8"38wf", 0, false},
        {u8"随机", 8, false},
        {u8"隨機", 8, false},
        {u8"随机6", 6, false},
        {u8"随机32", 32, false},
        {u8"随机１２", 12, false},   // full-width digits
        {u8"随机5", 8, true},      // too short: listed, and made all the same
        {u8"随机33", 8, true},     // too long
        {u8"随机应变", 0, false},  // a password like any other
        {u8"随机12a", 0, false},
    };
    for (const LengthCase& c : cases) {
        Settings settings;
        settings.password = Value(c.password);
        PasswordAsksItsLength(settings);
        EXPECT_EQ(settings.randomPasswordLength, c.length) << Utf8(c.password);
        EXPECT_EQ(Utf8Of(settings.password.units), Utf8(c.password)) << "the password is kept as read";
        ASSERT_EQ(settings.ignored.size(), c.listed ? 1u : 0u) << Utf8(c.password);
        if (c.listed) {
            EXPECT_EQ(settings.ignored[0].why, IgnoredBecause::NotALength);
            EXPECT_EQ(Shown(settings.ignored), Utf8(u8"[密码=") + Utf8(c.password) + "]");
        }
    }
}

struct VolumesCase {
    const char* volumeSize;
    const char* recoveryVolumes;  // as the table landed it
    const char8_t* read;          // as the file gave it
    const char* kept;
    bool listed;  // as NoVolumes
};

TEST(RulesAcrossKeys, RecoveryVolumesNeedVolumes) {
    const VolumesCase cases[] = {
        {"4g", "3", u8"3", "3", false},
        {"7k", "5%", u8"05％", "5%", false},
        {"", "5%", u8"05％", "", true},  // listed as the user wrote it
        {"", "3", u8"3", "", true},
        {"", "", u8"abc", "", false},    // not valid: listed by its kind, not here
        {"", "", u8"", "", false},
    };
    for (const VolumesCase& c : cases) {
        Settings settings;
        settings.volumeSize = WideText{Wide(reinterpret_cast<const char8_t*>(c.volumeSize))};
        settings.recoveryVolumes = WideText{Wide(reinterpret_cast<const char8_t*>(c.recoveryVolumes))};
        RecoveryVolumesNeedVolumes(OneKey(kRecoveryVolumesKey, Value(c.read)), settings);
        EXPECT_EQ(Utf8Of(settings.recoveryVolumes.units), c.kept) << c.volumeSize << " " << c.recoveryVolumes;
        ASSERT_EQ(settings.ignored.size(), c.listed ? 1u : 0u) << c.volumeSize << " " << c.recoveryVolumes;
        if (c.listed) {
            EXPECT_EQ(settings.ignored[0].why, IgnoredBecause::NoVolumes);
            EXPECT_EQ(Shown(settings.ignored), Utf8(u8"[恢复卷=") + Utf8(c.read) + "]");
        }
    }
}

struct OrderCase {
    const char8_t* key;
    const char* shown;  // the list after it
};

TEST(RulesAcrossKeys, AValueIsListedWhereTheTableListsItsKey) {
    const OrderCase cases[] = {
        {u8"密码", "[密码=x][分卷大小=a][压缩方式=b]"},
        {u8"恢复卷", "[分卷大小=a][恢复卷=x][压缩方式=b]"},
        {u8"失败提示", "[分卷大小=a][压缩方式=b][失败提示=x]"},
    };
    for (const OrderCase& c : cases) {
        Settings settings;
        settings.ignored = {{Value(u8"分卷大小"), WideText{L"a"}, IgnoredBecause::NotASize},
                            {Value(u8"压缩方式"), WideText{L"b"}, IgnoredBecause::NotAMethod}};
        ListIgnored({Value(c.key), WideText{L"x"}, IgnoredBecause::NotYesOrNo}, settings);
        EXPECT_EQ(Shown(settings.ignored), c.shown) << Utf8(c.key);
    }
}

}  // namespace
