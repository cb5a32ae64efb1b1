#include <gtest/gtest.h>

#include "archiver/ArchiverArgument.h"
#include "archiver/Interpreter.h"
#include "support/Gbk.h"

namespace {

struct QuotingCase {
    const char* name;
    Text value;
    Text expected;
};
void PrintTo(const QuotingCase& c, std::ostream* out) { *out << c.name; }

class ArchiverArgumentTable : public ::testing::TestWithParam<QuotingCase> {};

// The tables are written in code page 936 text; the line is UTF-16.
std::wstring Wide(const Text& text) { return WideOfGbk(text); }

TEST_P(ArchiverArgumentTable, WritesWhatRarSplitsBackUnchanged) {
    EXPECT_EQ(QuoteArchiverArgument(WideText{Wide(GetParam().value)}).units, Wide(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverArgumentTable,
    ::testing::Values(
        QuotingCase{"PlainStaysBare", Text("38wf"), Text("38wf")},
        QuotingCase{"PathWithoutBlanksStaysBare", Text("C:\\Tools\\Packer\\data\\Rar.exe"),
                    Text("C:\\Tools\\Packer\\data\\Rar.exe")},
        QuotingCase{"ChineseStaysBare", Gbk(u8"密码"), Gbk(u8"密码")},
        // 騷 is GBK 98 7C: its trail byte would be "|" to a byte scan; in UTF-16 it is one unit.
        QuotingCase{"TrailBytePipeStaysBare", Text("\x98\x7C"), Text("\x98\x7C")},
        QuotingCase{"BlankIsQuoted", Text("a b"), Text("\"a b\"")},
        QuotingCase{"TabIsQuoted", Text("a\tb"), Text("\"a\tb\"")},
        QuotingCase{"CmdOperatorsAreQuoted", Text("a&calc|x<y>z^w(v)!"), Text("\"a&calc|x<y>z^w(v)!\"")},
        QuotingCase{"QuoteIsDoubled", Text("a\"b"), Text("\"a\"\"b\"")},
        QuotingCase{"LeadingQuote", Text("\"b"), Text("\"\"\"b\"")},
        QuotingCase{"TrailingQuote", Text("b\""), Text("\"b\"\"\"")},
        QuotingCase{"OnlyQuotesNeedNoToggles", Text("\"\""), Text("\"\"\"\"")},
        QuotingCase{"PercentIsLeftToTheInterpreterLayer", Text("100%"), Text("100%")},
        QuotingCase{"EmptyBecomesQuotes", Text(""), Text("\"\"")}),
    [](const auto& info) { return std::string(info.param.name); });

class ArchiverPathTable : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(ArchiverPathTable, AlwaysQuotesAndDoublesQuotes) {
    EXPECT_EQ(QuoteArchiverPath(WideText{Wide(GetParam().value)}).units, Wide(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverPathTable,
    ::testing::Values(
        QuotingCase{"PlainPathQuoted", Text("D:\\Work\\Report"), Text("\"D:\\Work\\Report\"")},
        // A password shown in the archive's name may hold quotes.
        QuotingCase{"QuoteInNameDoubled", Gbk(u8"D:\\r（密码：a\"&x\"）.rar"), Gbk(u8"\"D:\\r（密码：a\"\"&x\"\"）.rar\"")},
        QuotingCase{"EmptyStaysAPairOfQuotes", Text(""), Text("\"\"")}),
    [](const auto& info) { return std::string(info.param.name); });

class InterpreterTable : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(InterpreterTable, KeepsCmdFromRewritingTheLine) {
    EXPECT_EQ(ProtectForInterpreter(WideText{Wide(GetParam().value)}).units, Wide(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterpreterTable,
    ::testing::Values(
        QuotingCase{"BareLineUnchanged", Text("C:\\d\\Rar.exe a \"x\""), Text("C:\\d\\Rar.exe a \"x\"")},
        QuotingCase{"LeadingQuoteWrapsWholeLine", Text("\"C:\\a b\\Rar.exe\" a \"x\""),
                    Text("\"\"C:\\a b\\Rar.exe\" a \"x\"\"")},
        QuotingCase{"PercentNeverExpands", Text("a \"100%PATH%.txt\""),
                    Text("a \"100%%cd:~,%PATH%%cd:~,%.txt\"")},
        QuotingCase{"Empty", Text(""), Text("")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
