#pragma once
#include "text/Text.h"

// The two settings the job reads from the settings file, in code page 936 as its INI reader
// hands them out (blanks around the value and one pair of enclosing quotes dropped). An
// absent key reads as the empty text.
struct PackSettings {
    Text Password;           // key 密码
    Text NameShowsPassword;  // key 文件名带密码; only 真 means yes
    // False when the file is stored as Unicode and the password holds a character that code
    // page 936 lacks (한, 🎉): the archiver takes its password in code page 936, where that
    // character would become a best fit or "?", so an archive made now would be locked with
    // a password the user never typed. No archive must be made then.
    bool PasswordFits = true;
};
