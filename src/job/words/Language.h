#pragma once
#include <windows.h>

// The languages the tool speaks, one per run: its words in the log, the notification, the
// icon's menu and Explorer's entry.
enum class Language {
    Simplified,   // 简体中文
    Traditional,  // 繁體中文
    English,
};

// The language for Windows' display language: Traditional Chinese for Taiwan, Hong Kong,
// Macao and the script-only zh-Hant, Simplified for every other Chinese (zh-CN, zh-SG, zh-Hans,
// any Chinese without its own table), English for every other language.
Language LanguageFor(LANGID displayLanguage);

// The LANGUAGE of that language's string table.
LANGID TableLanguage(Language language);

// The run's language, from the user's display language (GetUserDefaultUILanguage), asked
// once at the run's start (RunInputs.h).
Language RunLanguage();
