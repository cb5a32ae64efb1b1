#pragma once
// Command lines that Rar.exe splits in ways the C runtime would not, with the arguments
// the archiver sees. Shared by the splitter's test and the recorder's, which sends each
// one through a real process start.
#include <ostream>
#include <string>
#include <vector>

struct RarLineCase {
    const char* name;
    std::wstring arguments;  // the command line behind the program path
    std::vector<std::wstring> expected;
};

inline void PrintTo(const RarLineCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<RarLineCase>& RarLineCases() {
    static const std::vector<RarLineCase> cases = {
        {"Plain", L"a arc.rar file.txt", {L"a", L"arc.rar", L"file.txt"}},
        {"DoubledQuoteInPassword", L"-hp\"a\"\"b\"", {L"-hpa\"b"}},
        {"DoubledQuoteWithBlank", L"-hp\"a b\"\"c\" x", {L"-hpa b\"c", L"x"}},
        {"BackslashBeforeClosingQuote", L"a \"C:\\dir\\\" x", {L"a", L"C:\\dir\\", L"x"}},
        // A backslash escapes nothing: the quote opens quoting up to the end of the line.
        {"BackslashQuoteIsNoEscape", L"-hpa\\\"b c", {L"-hpa\\b c"}},
        // Two quotes in a row are one literal quote, never an empty argument.
        {"EmptyQuotesGiveOneQuote", L"a \"\" b", {L"a", L"\"", L"b"}},
        {"FourQuotesGiveTwo", L"\"\"\"\"", {L"\"\""}},
        {"ThreeQuotesThenWord", L"\"\"\"a\" b", {L"\"a", L"b"}},
        {"QuotesInsideAWord", L"-z\"C:\\a b\\c.txt\" ab\"c d\"ef", {L"-zC:\\a b\\c.txt", L"abc def"}},
        {"TabsSeparateOutsideQuotes", L"\ta\t\t\"x\ty\"\t", {L"a", L"x\ty"}},
        {"RunsOfBlanks", L"   a    b   ", {L"a", L"b"}},
        {"OpenQuoteRunsToTheEnd", L"a \"b c", {L"a", L"b c"}},
        {"LineBreaksAreNoSeparators", L"a\r\nb", {L"a\r\nb"}},
        {"NoArguments", L"", {}},
        {"ChineseAndBeyondGbk", L"\"D:\\工作\\报告 ü€.rar\"", {L"D:\\工作\\报告 ü€.rar"}},
        // U+1F600 is a surrogate pair: the splitter passes both units on as they stand.
        {"EmojiBeyondTheBasicPlane", L"-hp😀 \"D:\\😀 x\\a😀.rar\"", {L"-hp😀", L"D:\\😀 x\\a😀.rar"}},
        // The shape of the packing command: switches behind the paths, an unquoted -z path.
        {"PackingCommand",
         L"a -r -ep1 -hp38wf -s -m3 -mt8 -md64m \"D:\\Work\\Report.rar\" \"D:\\Work\\Report\" c -scfc "
         L"-zC:\\Tools\\data\\注释.txt \"D:\\Work\\Report\"",
         {L"a", L"-r", L"-ep1", L"-hp38wf", L"-s", L"-m3", L"-mt8", L"-md64m", L"D:\\Work\\Report.rar",
          L"D:\\Work\\Report", L"c", L"-scfc", L"-zC:\\Tools\\data\\注释.txt", L"D:\\Work\\Report"}},
    };
    return cases;
}
