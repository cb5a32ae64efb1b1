#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "text/Text.h"

// The command line that runs tools/testchild with the given arguments (see its Main.cpp).
// The child lingers a little after its last write, so the interpreter's end never comes in
// the same instant as the output; the runner's drain after the end has tests of its own.
WideText TestChild(const std::vector<const wchar_t*>& args);

// What the test child's fill:N writes: byte i is 'a' + i % 26.
std::string FillPattern(std::size_t count);

// What the test child's lines:COUNT:BYTES:MS writes: COUNT times FillPattern(BYTES - 1) and "\n".
std::string LinePattern(std::size_t count, std::size_t bytes);
