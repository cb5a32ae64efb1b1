#pragma once
#include "text/Text.h"

// What a missing settings file is written with: "[初始化]\r\n密码=<password>\r\n文件名带密码=真",
// no line break after the last line; the password is the build's PACKER_DEFAULT_PASSWORD. On a
// system whose ANSI code page is 936 it is code page 936, 36 bytes, as Notepad on a Chinese
// Windows saves "ANSI"; on any other system it is UTF-8 with a byte-order mark, which Notepad
// shows right there (code page 936 bytes it would show in the system's own code page). Either
// way the program reads the same keys and values. This choice is the one thing the system's
// code page decides.
Bytes DefaultSettingsFile(unsigned ansiCodePage);
// The same for the system's ANSI code page (GetACP).
Bytes DefaultSettingsFile();
