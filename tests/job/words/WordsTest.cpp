// The tool's words: every id has its word in each language's string table, the run's language
// follows Windows' display language, and a word's number goes where its "%1" is.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/words/Language.h"
#include "job/words/Word.h"
#include "support/Gbk.h"
#include "win/TableString.h"

namespace {

constexpr Language kLanguages[] = {Language::Simplified, Language::Traditional, Language::English};

const char* NameOf(Language language) {
    switch (language) {
        case Language::Simplified: return "Simplified";
        case Language::Traditional: return "Traditional";
        case Language::English: return "English";
    }
    return "?";
}

// The word exactly as that language's table holds it, without Word's fallback.
std::optional<std::wstring> InTable(Language language, unsigned id) {
    return TableString(GetModuleHandleW(nullptr), id, TableLanguage(language));
}

std::size_t Count(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(StringTables, EveryIdHasAWordInEachLanguage) {
    for (unsigned id = 1; id <= IDS_LAST; ++id) {
        for (const Language language : kLanguages) {
            const std::optional<std::wstring> word = InTable(language, id);
            ASSERT_TRUE(word.has_value()) << "id " << id << " has no word in " << NameOf(language);
            EXPECT_EQ(Word(language, id), *word) << "id " << id;
        }
    }
}

// A table that holds a word past IDS_LAST was given a word whose id the walk above misses.
TEST(StringTables, NoWordLiesPastTheLastId) {
    for (unsigned id = IDS_LAST + 1; id <= IDS_LAST + 64; ++id)
        for (const Language language : kLanguages)
            EXPECT_FALSE(InTable(language, id).has_value()) << "id " << id << " in " << NameOf(language);
    EXPECT_EQ(Word(Language::English, IDS_LAST + 1), L"");
}

// FindResourceExW takes the language asked for and no other (LoadStringW would fall back to
// any table): a language without a table has no words.
TEST(StringTables, ALanguageWithoutATableHasNoWords) {
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);
    EXPECT_FALSE(TableString(GetModuleHandleW(nullptr), IDS_DONE, japanese).has_value());
    EXPECT_EQ(TableString(GetModuleHandleW(nullptr), IDS_DONE, TableLanguage(Language::English)), L"Done");
}

// A word that takes a number takes it in every language, once; a table copied from another
// without translating it would leave English the same as Simplified.
TEST(StringTables, EachLanguageHasItsOwnWordsAndTheSamePlaceholders) {
    for (unsigned id = 1; id <= IDS_LAST; ++id) {
        const std::wstring simplified = Word(Language::Simplified, id);
        for (const Language language : kLanguages)
            EXPECT_EQ(Count(Word(language, id), L"%1"), Count(simplified, L"%1")) << "id " << id << " in "
                                                                                 << NameOf(language);
        EXPECT_LE(Count(simplified, L"%1"), 1u) << "id " << id;
        EXPECT_NE(Word(Language::English, id), simplified) << "id " << id << ": " << Utf8Of(simplified);
    }
}

// Resources keep a word's blanks at its ends: the log's fields are joined by them in English.
TEST(StringTables, WordsKeepTheirBlanksAndEscapes) {
    EXPECT_EQ(Word(Language::English, IDS_NOT_PACKED_BECAUSE), std::wstring(L"Not packed: "));
    EXPECT_EQ(Word(Language::English, IDS_LOG_WHY_OPEN), std::wstring(L" ("));
    EXPECT_EQ(Word(Language::Simplified, IDS_ARCHIVER_MISSING), std::wstring(L"找不到压缩程序 data\\Rar.exe"));
    EXPECT_EQ(Word(Language::Simplified, IDS_NAME_FORMAT_CHARACTERS),
              std::wstring(L"按名字格式得出的名字含有文件名不能使用的字符（: * ? \" < > | 或控制字符）"));
    EXPECT_EQ(Word(Language::Traditional, IDS_MENU_VERB), std::wstring(L"加密壓縮"));
}

TEST(StringTables, ANumberGoesWhereTheWordHasItsPlace) {
    EXPECT_EQ(WordWith(Language::Simplified, IDS_NOTICE_DONE_COUNT, L"12"), std::wstring(L"已完成 12 项"));
    EXPECT_EQ(WordWith(Language::English, IDS_VOLUMES, L"3"), std::wstring(L" (3 volumes)"));
    // What fills the place is not read again: a preset named "%1" stays so.
    EXPECT_EQ(WordWith(Language::Traditional, IDS_PRESET_NOT_USED, L"%1"), std::wstring(L"預設：未採用 [%1]："));
    EXPECT_EQ(WordWith(Language::English, IDS_DONE, L"9"), std::wstring(L"Done"));
}

struct LanguageCase {
    const char* name;
    LANGID display;
    Language expected;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class RunLanguageTable : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(RunLanguageTable, FollowsTheDisplayLanguage) {
    EXPECT_EQ(NameOf(LanguageFor(GetParam().display)), NameOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Languages, RunLanguageTable,
                         ::testing::Values(LanguageCase{"China", 0x0804, Language::Simplified},
                                           LanguageCase{"Singapore", 0x1004, Language::Simplified},
                                           LanguageCase{"SimplifiedScript", 0x0004, Language::Simplified},
                                           LanguageCase{"ChineseWithoutTable", 0x7804, Language::Simplified},
                                           LanguageCase{"Taiwan", 0x0404, Language::Traditional},
                                           LanguageCase{"HongKong", 0x0C04, Language::Traditional},
                                           LanguageCase{"Macao", 0x1404, Language::Traditional},
                                           LanguageCase{"TraditionalScript", 0x7C04, Language::Traditional},
                                           LanguageCase{"UnitedStates", 0x0409, Language::English},
                                           LanguageCase{"Britain", 0x0809, Language::English},
                                           LanguageCase{"Japan", 0x0411, Language::English},
                                           LanguageCase{"Korea", 0x0412, Language::English},
                                           LanguageCase{"Neutral", 0x0000, Language::English}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tests run under zh_CN.UTF-8, which Wine makes a Chinese (PRC) display language.
TEST(RunLanguage, IsSimplifiedUnderTheTestsLocale) {
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0804);
    EXPECT_EQ(NameOf(RunLanguage()), NameOf(Language::Simplified));
}

}  // namespace
