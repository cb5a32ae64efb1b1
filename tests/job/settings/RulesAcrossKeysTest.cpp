// The rules across keys, each step on its own: what it sets and what it lists, and where.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/settings/RulesAcrossKeys.h"
#include "support/Gbk.h"

namespace {

WideText Value(const wchar_t* text) { return WideText{text}; }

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
        {Value(L"38wf"), true},
    };
    for (const GivenCase& c : cases) {
        Settings settings;
        PasswordGiven(OneKey(kPasswordKey, c.password), settings);
        EXPECT_EQ(settings.passwordGiven, c.given) << Utf8Of(c.password.value_or(WideText{L"(absent)"}).units);
    }
}

struct LengthCase {
    const wchar_t* password;
    unsigned length;
    bool listed;  // as NotALength
};

TEST(RulesAcrossKeys, ARandomPasswordAsksItsLength) {
    const LengthCase cases[] = {
        {L"", 0, false},
        {L"38wf", 0, false},
        {L"随机", 8, false},
        {L"隨機", 8, false},
        {L"随机6", 6, false},
        {L"随机32", 32, false},
        {L"随机１２", 12, false},   // full-width digits
        {L"随机5", 8, true},      // too short: listed, and made all the same
        {L"随机33", 8, true},     // too long
        {L"随机应变", 0, false},  // a password like any other
        {L"随机12a", 0, false},
    };
    for (const LengthCase& c : cases) {
        Settings settings;
        settings.password = Value(c.password);
        PasswordAsksItsLength(settings);
        EXPECT_EQ(settings.randomPasswordLength, c.length) << Utf8Of(c.password);
        EXPECT_EQ(settings.password.units, std::wstring(c.password)) << "the password is kept as read";
        ASSERT_EQ(settings.ignored.size(), c.listed ? 1u : 0u) << Utf8Of(c.password);
        if (c.listed) {
            EXPECT_EQ(settings.ignored[0].why, IgnoredBecause::NotALength);
            EXPECT_EQ(Shown(settings.ignored), Utf8Of(L"[密码=") + Utf8Of(c.password) + "]");
        }
    }
}

struct VolumesCase {
    const wchar_t* volumeSize;
    const wchar_t* recoveryVolumes;  // as the table landed it
    const wchar_t* read;             // as the file gave it
    const wchar_t* kept;
    bool listed;  // as NoVolumes
};

TEST(RulesAcrossKeys, RecoveryVolumesNeedVolumes) {
    const VolumesCase cases[] = {
        {L"4g", L"3", L"3", L"3", false},
        {L"7k", L"5%", L"05％", L"5%", false},
        {L"", L"5%", L"05％", L"", true},  // listed as the user wrote it
        {L"", L"3", L"3", L"", true},
        {L"", L"", L"abc", L"", false},    // not valid: listed by its kind, not here
        {L"", L"", L"", L"", false},
    };
    for (const VolumesCase& c : cases) {
        Settings settings;
        settings.volumeSize = WideText{c.volumeSize};
        settings.recoveryVolumes = WideText{c.recoveryVolumes};
        RecoveryVolumesNeedVolumes(OneKey(kRecoveryVolumesKey, Value(c.read)), settings);
        EXPECT_EQ(settings.recoveryVolumes.units, c.kept) << Utf8Of(c.volumeSize) << " " << Utf8Of(c.recoveryVolumes);
        ASSERT_EQ(settings.ignored.size(), c.listed ? 1u : 0u) << Utf8Of(c.volumeSize) << " " << Utf8Of(c.recoveryVolumes);
        if (c.listed) {
            EXPECT_EQ(settings.ignored[0].why, IgnoredBecause::NoVolumes);
            EXPECT_EQ(Shown(settings.ignored), Utf8Of(L"[恢复卷=") + Utf8Of(c.read) + "]");
        }
    }
}

struct OrderCase {
    const wchar_t* key;
    const char* shown;  // the list after it
};

TEST(RulesAcrossKeys, AValueIsListedWhereTheTableListsItsKey) {
    const OrderCase cases[] = {
        {L"密码", "[密码=x][分卷大小=a][压缩方式=b]"},
        {L"恢复卷", "[分卷大小=a][恢复卷=x][压缩方式=b]"},
        {L"失败提示", "[分卷大小=a][压缩方式=b][失败提示=x]"},
    };
    for (const OrderCase& c : cases) {
        Settings settings;
        settings.ignored = {{Value(L"分卷大小"), WideText{L"a"}, IgnoredBecause::NotASize},
                            {Value(L"压缩方式"), WideText{L"b"}, IgnoredBecause::NotAMethod}};
        ListIgnored({Value(c.key), WideText{L"x"}, IgnoredBecause::NotYesOrNo}, settings);
        EXPECT_EQ(Shown(settings.ignored), c.shown) << Utf8Of(c.key);
    }
}

}  // namespace
