#pragma once
#include <cstdint>

#include "text/Text.h"

// What goes in front of a console command so that the system's command interpreter runs
// it: "cmd.exe /d /e:on /v:off /c " for the NT family (GetPlatformFamily above 2),
// "command.com /c " for every other answer. Taken as a number so each answer can be tried
// on any machine. cmd.exe otherwise takes three things from the registry that change what
// a line does: AutoRun commands run before it (/d skips them), command extensions, which
// the "%" escape of the archiver's line relies on (/e:on), and delayed expansion, which
// would expand !NAME! inside a name or password (/v:off).
Text InterpreterPrefix(std::int32_t platformFamily);
