#pragma once
// The command interpreter the runner puts in front of a command, and what a command line
// must look like for it to run exactly that line.
#include <cstddef>
#include <cstdint>

#include "text/Text.h"

// The Windows platform family the program runs on, from GetVersionExW's dwPlatformId:
// 1 Win32s, 2 Windows 95/98/Me, 3 NT; 0 when the call fails or names another platform.
std::int32_t GetPlatformFamily();

// What goes in front of a console command so that the system's command interpreter runs
// it: "cmd.exe /d /e:on /v:off /c " for the NT family (GetPlatformFamily above 2),
// "command.com /c " for every other answer. Taken as a number so each answer can be tried
// on any machine. cmd.exe otherwise takes three things from the registry that change what
// a line does: AutoRun commands run before it (/d skips them), command extensions, which
// the "%" escape of the archiver's line relies on (/e:on), and delayed expansion, which
// would expand !NAME! inside a name or password (/v:off).
WideText InterpreterPrefix(std::int32_t platformFamily);

// The most characters cmd.exe runs of one line, its own "cmd.exe /c" included; a longer one
// it refuses whole ("The command line is too long").
inline constexpr std::size_t kLongestInterpreterLine = 8191;

// Whether cmd.exe runs the command (as ProtectForInterpreter gives it) whole, its prefix
// in front: a line longer than kLongestInterpreterLine it refuses, and the archiver never
// sees it (an item path of a few thousand characters, which the line holds several times).
bool InterpreterRunsWhole(const WideText& command);
// The platform family of every Windows this program runs on.
inline constexpr std::int32_t kPlatformNt = 3;

// Prepares a command line for "cmd.exe /c ": cmd.exe must run exactly this line.
//  - Every "%" becomes "%%cd:~,%": cmd.exe expands %NAME% even inside double quotes, and
//    "%cd:~,%" is an empty substring of a variable that always exists, so one literal "%"
//    remains and no name can ever be expanded. (Needs command extensions, which are on
//    unless a user has turned them off machine-wide.)
//  - A line that starts with a double quote and holds more of them loses its first and
//    last quote to cmd.exe, so such a line is wrapped in one more pair.
WideText ProtectForInterpreter(const WideText& command);
