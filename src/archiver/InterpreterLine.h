#pragma once
#include "text/Text.h"

// Prepares a command line for "cmd.exe /c ": cmd.exe must run exactly this line.
//  - Every "%" becomes "%%cd:~,%": cmd.exe expands %NAME% even inside double quotes, and
//    "%cd:~,%" is an empty substring of a variable that always exists, so one literal "%"
//    remains and no name can ever be expanded. (Needs command extensions, which are on
//    unless a user has turned them off machine-wide.)
//  - A line that starts with a double quote and holds more of them loses its first and
//    last quote to cmd.exe, so such a line is wrapped in one more pair.
Text ProtectForInterpreter(const Text& command);
