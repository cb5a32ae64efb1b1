#pragma once
#include "text/Text.h"

// The two settings the job reads from the settings file, as plain texts: neither is
// trimmed or converted. An absent key reads as the empty text.
struct PackSettings {
    Text Password;           // key 密码
    Text NameShowsPassword;  // key 文件名带密码; only 真 means yes
    // False when the file holds a password that code page 936 cannot hold: packing with
    // what is left of it would lock the archive with another password.
    bool PasswordFits = true;
};
