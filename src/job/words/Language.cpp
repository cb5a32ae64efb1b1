#include "job/words/Language.h"

Language LanguageFor(LANGID displayLanguage) {
    if (PRIMARYLANGID(displayLanguage) != LANG_CHINESE) return Language::English;
    switch (SUBLANGID(displayLanguage)) {
        case SUBLANG_CHINESE_TRADITIONAL:
        case SUBLANG_CHINESE_HONGKONG:
        case SUBLANG_CHINESE_MACAU: return Language::Traditional;
        default: break;
    }
    // zh-Hant, the script without a country, is 0x7C04: a sublanguage of its own.
    return displayLanguage == 0x7C04 ? Language::Traditional : Language::Simplified;
}

LANGID TableLanguage(Language language) {
    switch (language) {
        case Language::Simplified: return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
        case Language::Traditional: return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
        case Language::English: return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    }
    return MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
}

Language RunLanguage() { return LanguageFor(GetUserDefaultUILanguage()); }
