#pragma once
// How the bridge hands Rar.exe's arguments to the Linux archiver.
#include <cstddef>
#include <string>
#include <vector>

// The arguments (program path excluded, already split by Rar.exe's rules) as the Linux
// archiver must receive them, in UTF-8. A fully qualified Windows path (drive letter or
// UNC), standing alone or behind the comment switch -z, becomes its Unix path. Every
// other argument stays as it is: switches, the password, the command, relative paths
// (the archiver runs in the same current folder). A path Wine cannot map (its folder is
// missing) also stays as it is, so the archiver reports it as the Windows build would.
// An exclusion mask (-x<mask>) gets "/" for every "\", the separator the Windows build
// reads there, or its Unix path when it is a whole Windows path.
// The list file of -x@<list> gets its Unix path. After "--" nothing counts as a switch, as
// with the archiver itself.
std::vector<std::string> UnixArchiverArguments(const std::vector<std::wstring>& arguments);

// Where the list file's path starts in an argument that names one ("@<list>", "-x@<list>"
// in either case), or 0 for any other argument.
std::size_t ListFileAt(const std::wstring& argument);
