#pragma once
// The arguments the program was started with, read in UTF-16: a dropped path stays whole,
// whatever characters it holds and whatever the system's code page.
#include <vector>

#include "text/Text.h"

// Replaces list with one entry per argument after the program path, in command-line order
// (an empty argument gives an absent entry, still counted). Answers the number of entries;
// a command line that cannot be split gives 0.
int GetArguments(std::vector<WideText>& list);
// The same for a given command line, split by CommandLineToArgvW's rules; its first item is
// taken as the program path. A null command line counts as one that cannot be split.
int SplitArguments(const wchar_t* commandLine, std::vector<WideText>& list);
