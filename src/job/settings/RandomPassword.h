#pragma once
// The made password's grammar: a 密码 of 随机 or 随机<n> asks that each archive be locked with
// a password of its own of that many characters (item/RandomText.h makes it).
#include <optional>

#include "job/settings/Settings.h"
#include "text/Text.h"

// 随机 and 随机<digits> set length (8 for the word alone, the number when it is 6 to 32). A
// length out of range is listed, and the password is made all the same: a value that asks
// for a made password but got the value itself, or none, would lock the archive with what the
// user did not mean. The word in either form and full-width digits (随机１２) mean the same;
// any other text (随机应变) leaves length as it is and is a password like any other.
std::optional<IgnoredBecause> CheckRandomPassword(const WideText& value, unsigned& length);
