#include "job/words/Word.h"

#include <optional>

#include "text/CodePage.h"
#include "win/TableString.h"

std::wstring Word(Language language, unsigned id) {
    // The tables are the executable's own: packer.exe's, or a test program's that links them.
    HMODULE program = GetModuleHandleW(nullptr);
    if (std::optional<std::wstring> word = TableString(program, id, TableLanguage(language))) return *word;
    return TableString(program, id, TableLanguage(Language::Simplified)).value_or(std::wstring());
}

namespace {

std::u8string Utf8Of(const std::wstring& wide) {
    const Bytes utf8 = WideToUtf8(WideText{wide});
    return std::u8string(utf8.data.begin(), utf8.data.end());
}

}  // namespace

std::u8string Utf8Word(Language language, unsigned id) { return Utf8Of(Word(language, id)); }

std::wstring WordWith(Language language, unsigned id, const std::wstring& filler) {
    std::wstring word = Word(language, id);
    const std::size_t at = word.find(L"%1");
    if (at != std::wstring::npos) word.replace(at, 2, filler);
    return word;
}

std::u8string Utf8WordWith(Language language, unsigned id, const std::u8string& filler) {
    const Bytes utf8{{filler.begin(), filler.end()}};
    return Utf8Of(WordWith(language, id, Utf8ToWide(utf8).units));
}
