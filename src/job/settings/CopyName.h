#pragma once
// How Windows names a copy of a program: Explorer's copy in the same folder adds " - 副本"
// (" - Copy" on an English system, " - 复制" on some), a second copy " - 副本 (2)"; a
// download or a paste beside a file of the same name adds "(2)" or " (2)". The name the user
// gave stays in front of these.
#include <string_view>

// stem (a file name without its .exe) less every such suffix at its end, however many
// copies of copies added them: "packer（仅存储） - 副本 (2)" gives "packer（仅存储）".
std::wstring_view WithoutCopySuffixes(std::wstring_view stem);
