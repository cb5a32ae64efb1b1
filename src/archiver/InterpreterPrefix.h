#pragma once
#include <cstdint>

#include "text/Text.h"

// What goes in front of a console command so that the system's command interpreter runs
// it: "cmd.exe /c " for the NT family (GetPlatformFamily above 2), "command.com /c "
// for every other answer. Taken as a number so each answer can be tried on any machine.
Text InterpreterPrefix(std::int32_t platformFamily);
