#pragma once
// The archive's name (without ".rar") made from a pattern: 名字格式, or without it the
// program's own rule, "{名称}（密码：{密码}）" with 文件名带密码=真 and "{名称}" without.
#include <cstddef>

#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// The placeholders; in a pattern each stands between { and }, and gives one value per
// archive, the same wherever it appears.
inline constexpr wchar_t kNamePlaceholder[] = L"名称";      // the item's name (ArchiveNaming.h)
inline constexpr wchar_t kPasswordPlaceholder[] = L"密码";  // the password the archive is locked with
inline constexpr wchar_t kDatePlaceholder[] = L"日期";      // the local date, 2025-01-31
inline constexpr wchar_t kTimePlaceholder[] = L"时间";      // the local time, 140322 (HHMMSS)
inline constexpr wchar_t kRandomPlaceholder[] = L"随机";    // kNameRandomLength characters of RandomText
inline constexpr std::size_t kNameRandomLength = 6;

// The local moment an archive is named at.
struct NameMoment {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// Now, by the computer's clock and time zone.
NameMoment LocalMoment();

// What the placeholders give for one archive.
struct NameValues {
    WideText name;
    WideText password;
    NameMoment moment;
    WideText random;  // needed only by a pattern that holds {随机} (NameUses)
};

// The pattern the settings name archives with: 名字格式, or the default when it is empty
// (with the password when 文件名带密码=真 and there is a password).
WideText NamePattern(const Settings& settings);
// Whether the pattern holds the placeholder ("{" + placeholder + "}").
bool NameUses(const WideText& pattern, const wchar_t* placeholder);

// The name, or why the settings' pattern makes none (then the name is empty). In this order:
// - a { that does not open one of the placeholders above, closed by }: NameFormatUnknown (a
//   lone } is text like any other);
// - a name that shows the password (a pattern holding {密码}) while the password holds a
//   character no file name can (\ / : * ? " < > |, control characters): PasswordNotInName
//   with the default pattern, PasswordNotInNameFormat with one of 名字格式;
// and only for a pattern of 名字格式 (the default keeps the names the program always made),
// the name it makes:
// - empty: NameFormatEmpty;
// - holding \ or /, or only dots (. ..): NameFormatElsewhere, as it would name a path;
// - holding a character no file name can (: * ? " < > |, control characters, a lone
//   surrogate): NameFormatCharacters;
// - ending in a dot or a blank, which Windows drops from a folder's name, so that the folder
//   an extracting program names after the archive would not be named as it: NameFormatEnd;
// - a device's name before its first dot (CON, PRN, AUX, NUL, COM0-9, LPT0-9, either case,
//   blanks after it dropped): NameFormatReserved;
// - longer than kLongestArchiveStem units: NameFormatTooLong.
struct ArchiveStem {
    WideText stem;
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};
ArchiveStem ArchiveStemFor(const Settings& settings, const NameValues& values);

// The longest name a pattern may make: a file name holds 255 UTF-16 units, of which ".rar"
// takes 4, a copy's number up to "(999)" 5 and a volume's up to ".part999" 8.
inline constexpr std::size_t kLongestArchiveStem = 255 - 4 - 5 - 8;
