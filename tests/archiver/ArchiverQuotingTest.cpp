#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archiver/ArchiverArgument.h"
#include "archiver/Interpreter.h"
#include "rarargs/SplitRarCommandLine.h"

namespace {

struct QuotingCase {
    const char* name;
    std::wstring value;
    std::wstring expected;
};
void PrintTo(const QuotingCase& c, std::ostream* out) { *out << c.name; }

// What Rar.exe's own splitter reads from the quoted text as the line's only argument.
std::vector<std::wstring> ReadBackByRar(const std::wstring& quoted) { return SplitRarCommandLine(L"Rar.exe " + quoted); }

class ArchiverArgumentTable : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(ArchiverArgumentTable, WritesWhatRarSplitsBackUnchanged) {
    const std::wstring quoted = QuoteArchiverArgument(WideText{GetParam().value}).units;
    EXPECT_EQ(quoted, GetParam().expected);
    // The empty value has no form Rar.exe splits back: its pair of quotes is one literal quote.
    if (!GetParam().value.empty()) {
        EXPECT_EQ(ReadBackByRar(quoted), (std::vector<std::wstring>{L"Rar.exe", GetParam().value}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverArgumentTable,
    ::testing::Values(
        QuotingCase{"PlainStaysBare", L"38wf", L"38wf"},
        QuotingCase{"PathWithoutBlanksStaysBare", L"C:\\Tools\\Packer\\data\\Rar.exe",
                    L"C:\\Tools\\Packer\\data\\Rar.exe"},
        QuotingCase{"ChineseStaysBare", L"密码", L"密码"},
        // 騷 is 98 7C in code page 936: its trail byte would be "|" to a byte scan; in UTF-16 it is one unit.
        QuotingCase{"TrailBytePipeStaysBare", L"騷", L"騷"},
        // U+1F600 is a surrogate pair, two units neither of which is a character cmd.exe or Rar.exe acts on.
        QuotingCase{"EmojiStaysBare", L"a😀b", L"a😀b"},
        QuotingCase{"EmojiWithBlankIsQuoted", L"😀 😀", L"\"😀 😀\""},
        QuotingCase{"BlankIsQuoted", L"a b", L"\"a b\""},
        QuotingCase{"TabIsQuoted", L"a\tb", L"\"a\tb\""},
        QuotingCase{"CmdOperatorsAreQuoted", L"a&calc|x<y>z^w(v)!", L"\"a&calc|x<y>z^w(v)!\""},
        QuotingCase{"QuoteIsDoubled", L"a\"b", L"\"a\"\"b\""},
        QuotingCase{"LeadingQuote", L"\"b", L"\"\"\"b\""},
        QuotingCase{"TrailingQuote", L"b\"", L"\"b\"\"\""},
        QuotingCase{"OnlyQuotesNeedNoToggles", L"\"\"", L"\"\"\"\""},
        QuotingCase{"PercentIsLeftToTheInterpreterLayer", L"100%", L"100%"},
        QuotingCase{"EmptyBecomesQuotes", L"", L"\"\""}),
    [](const auto& info) { return std::string(info.param.name); });

class ArchiverPathTable : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(ArchiverPathTable, AlwaysQuotesAndDoublesQuotes) {
    const std::wstring quoted = QuoteArchiverPath(WideText{GetParam().value}).units;
    EXPECT_EQ(quoted, GetParam().expected);
    if (!GetParam().value.empty()) {
        EXPECT_EQ(ReadBackByRar(quoted), (std::vector<std::wstring>{L"Rar.exe", GetParam().value}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverPathTable,
    ::testing::Values(
        QuotingCase{"PlainPathQuoted", L"D:\\Work\\Report", L"\"D:\\Work\\Report\""},
        // A password shown in the archive's name may hold quotes.
        QuotingCase{"QuoteInNameDoubled", L"D:\\r（密码：a\"&x\"）.rar", L"\"D:\\r（密码：a\"\"&x\"\"）.rar\""},
        QuotingCase{"EmojiNameQuotedWhole", L"D:\\😀\\报告😀.rar", L"\"D:\\😀\\报告😀.rar\""},
        QuotingCase{"EmptyStaysAPairOfQuotes", L"", L"\"\""}),
    [](const auto& info) { return std::string(info.param.name); });

class InterpreterTable : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(InterpreterTable, KeepsCmdFromRewritingTheLine) {
    EXPECT_EQ(ProtectForInterpreter(WideText{GetParam().value}).units, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterpreterTable,
    ::testing::Values(
        QuotingCase{"BareLineUnchanged", L"C:\\d\\Rar.exe a \"x\"", L"C:\\d\\Rar.exe a \"x\""},
        QuotingCase{"LeadingQuoteWrapsWholeLine", L"\"C:\\a b\\Rar.exe\" a \"x\"",
                    L"\"\"C:\\a b\\Rar.exe\" a \"x\"\""},
        QuotingCase{"PercentNeverExpands", L"a \"100%PATH%.txt\"", L"a \"100%%cd:~,%PATH%%cd:~,%.txt\""},
        QuotingCase{"EmojiUnchanged", L"C:\\d\\Rar.exe a \"😀%\"", L"C:\\d\\Rar.exe a \"😀%%cd:~,%\""},
        QuotingCase{"Empty", L"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
