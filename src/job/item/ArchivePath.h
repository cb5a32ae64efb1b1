#pragma once
#include "job/settings/Settings.h"
#include "text/Text.h"

// Where the archive of an item goes: itemFolder + itemName + "（密码：" + password + "）.rar"
// when the settings' name shows the password (文件名带密码=真), else itemFolder + itemName +
// ".rar". The password goes in as read, also when it is empty.
WideText ArchivePathFor(const WideText& itemFolder, const WideText& itemName, const Settings& settings);

// The n-th name to try for that archive when the earlier ones are taken, the way Windows
// names a second copy: n = 1 is the path itself, n = 2 puts "(2)" before ".rar", and so on.
WideText NumberedArchivePath(const WideText& archivePath, unsigned n);

