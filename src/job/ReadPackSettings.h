#pragma once
#include "job/PackSettings.h"

// Reads Password and NameShowsPassword from section 初始化 of the settings file. A missing
// file, section or key gives the empty text; a value of any length is read whole.
PackSettings ReadPackSettings(const Text& settingsPath);
