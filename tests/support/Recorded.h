#pragma once
// What the recording stand-in for Rar.exe received. Tests copy it where the program
// expects the archiver (PlaceRecorder), let the program run it and then compare the
// arguments, split by Rar.exe's own rules, with the intended ones.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/FileBytes.h"
#include "text/Text.h"

// Copies the recorder into the folder under the given name, e.g. "Rar.exe".
bool PlaceRecorder(const WideText& folder, std::wstring_view name = L"Rar.exe");
// The arguments of the recorder's last run in the folder, program path excluded;
// absent when it has not run there.
std::optional<std::vector<std::wstring>> ReadRecordedArgs(const WideText& folder);
// The raw command line of that run; absent when it has not run there.
std::optional<std::wstring> ReadRecordedCommandLine(const WideText& folder);
// The bytes of the comment file that run was given; absent when it got none.
std::optional<Bytes> ReadRecordedComment(const WideText& folder);
// The run's temporary names in what the recorder received, which change from run to run by
// their attempt tag, as fixed texts: in `folder` (with its trailing backslash), each name
// the program's grammar reads (ReadTemporaryName, job/files/TemporaryNames.h) as its kind's
// text: "~packer-<tag>.rar" (the temporary archive) as "<temporary>", ".cmt" (the comment
// copy) as "<comment copy>", ".jnl" as "<journal>", ".lst" (the list of exclusions) as
// "<list>" and ".itm" (the list of merged items) as "<items>", wherever they stand in an argument ("-z<comment copy>") or in the raw line. A
// name counts only with a tag of the program's form, and only of the attempt of the first
// such name: any other stays as it is, so that a temporary name elsewhere, of the real
// name's letters or of a second attempt shows in a comparison.
std::optional<std::vector<std::wstring>> WithTemporaryNames(std::optional<std::vector<std::wstring>> arguments,
                                                            const std::wstring& folder);
std::wstring WithTemporaryNames(const std::wstring& line, const std::wstring& folder);
// Arguments in UTF-8, one per line in brackets, for failure messages a person can read;
// "(the archiver did not run)" for none.
std::string ShownArguments(const std::optional<std::vector<std::wstring>>& arguments);
