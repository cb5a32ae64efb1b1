#pragma once
#include <map>
#include <string>
#include <vector>

#include "job/settings/Settings.h"

// Whether a file of a folder is an archive that packing a sibling of it with these settings
// names (as an earlier run with 子项分别压缩 left it beside the sibling): the settings' name
// pattern (NamePattern) with {名称} the sibling's name (a file's without its extension, a
// folder's whole), {密码} the password (any of kUnmistakableCharacters of the made length with
// 密码=随机), {日期}, {时间} and {随机} any digits or characters of their form; then a copy's
// number "(2)" or none, and ".rar", or a volume's ".part<n>.rar" or ".part<n>.rev" (either
// case). A pattern with a placeholder the program does not know names nothing.
// itemNames counts the names the folder's entries give their archives, the file's own among
// them (ownNames): a name only the file itself gives is no sibling's.
bool IsArchiveOfSibling(const std::wstring& fileName, const std::map<std::wstring, std::size_t>& itemNames,
                        const std::vector<std::wstring>& ownNames, const Settings& settings);
