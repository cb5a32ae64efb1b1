#pragma once
// The one grammar of the names a run gives its files where the archive goes, composed and
// recognised here only: the plan names its files here, the volumes' finder and the
// leftovers' reader read names here, and the tests' normaliser of recorded lines too.
//
// Every file of a run is "~packer-<tag>" and an ending; the tag is AttemptTag's ("<process
// id>-<counter>", each lower-case hex: "1f4-a0b1c2"), so no two attempts share a name:
//   ~packer-<tag>.rar   the temporary archive
//   ~packer-<tag>.cmt   the comment copy the archiver reads (UTF-16)
//   ~packer-<tag>.jnl   the run's journal of its files (RunJournal.h)
//   ~packer-<tag>.lst   the list of the files and folders 排除 leaves out (older versions
//                       wrote a list of files to store there)
//   ~packer-<tag>.itm   the list of the items merged into one archive, when the line has no
//                       room for them
// Asked for volumes, the archiver writes no "<stem>.rar" but "<stem>.part<n>.rar" ("1", ...;
// "01", ... once there are ten), and asked for recovery volumes, "<stem>.part<n>.rev" after
// them, numbered on from 1 with at least the volumes' digits. A published set keeps that
// grammar under the archive's own stem ("Report（密码：38wf）(2).part1.rev").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/Text.h"

// What a run's file is, by its ending.
enum class TemporaryKind {
    Archive,      // .rar
    CommentCopy,  // .cmt
    Journal,      // .jnl
    ListFile,     // .lst
    ItemList,     // .itm
};

// The path of the run's file of that kind: folder (ending in a backslash), "~packer-", the
// attempt's tag (ASCII) and the kind's ending.
WideText TemporaryPath(const WideText& folder, const WideText& tag, TemporaryKind kind);

// A run's file name read from the start of a text.
struct TemporaryName {
    std::wstring tag;    // "1f4-a0b1c2"
    TemporaryKind kind;
    std::size_t length;  // of the whole name, "~packer-" to the ending's end
};

// The run's file name the text starts with: exactly "~packer-", a tag of AttemptTag's form
// (hex digits, "-", hex digits), and one of the five endings; absent for anything else
// ("~packer-5-a.rar" is read as the archive of tag "5-a": whether it is a run's file only its
// run's journal tells). What follows the name in the text is not looked at.
std::optional<TemporaryName> ReadTemporaryName(std::wstring_view text);

// The same for a whole file name: absent also when anything follows the run's name.
std::optional<TemporaryName> ReadTemporaryFileName(std::wstring_view name);

// The FindFirstFile pattern of every journal in a folder, and the stem ("~packer-<tag>") of a
// name that is a journal's, read as ReadTemporaryName reads it; absent for every other name.
inline constexpr wchar_t kJournalPattern[] = L"~packer-*.jnl";
std::optional<std::wstring> JournalStem(std::wstring_view name);

// A volume of a set, temporary or published.
enum class VolumeKind {
    Archive,   // .part<n>.rar
    Recovery,  // .part<n>.rev
};
struct VolumeName {
    std::wstring number;  // the digits after ".part", as the archiver wrote them: "1", "01"
    VolumeKind kind = VolumeKind::Archive;
};

// The archive's path less its ".rar" (in any case), or absent for a path of another ending.
std::optional<WideText> PathWithoutRarEnding(const WideText& archivePath);

// The path of one volume of the archive: ".part", the number and the kind's ending in place
// of its ".rar": "Report（密码：38wf）(2).part1.rar", "….part01.rev".
WideText VolumePath(const WideText& archivePath, const VolumeName& volume);

// The FindFirstFile pattern of the archive's volumes of both kinds ("<stem>.part*"); a name
// it finds counts only when ReadVolumeName reads it.
WideText VolumePattern(const WideText& archivePath);

// The volume of an archive whose file name less ".rar" is stem that name is, in any case:
// stem, ".part", one or more digits, ".rar" or ".rev" (".part1.rar", ".PART001.REV"); absent
// for every other name (".part.rar", ".partA.rar", ".part1.rar.tmp", another stem).
std::optional<VolumeName> ReadVolumeName(std::wstring_view name, std::wstring_view stem);
