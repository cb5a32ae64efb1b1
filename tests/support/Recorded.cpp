#include "support/Recorded.h"

#include <windows.h>

#include <algorithm>

#include "job/files/TemporaryNames.h"
#include "support/Files.h"
#include "support/ToolPaths.h"
#include "unixrun/Utf8.h"

namespace {

// The fixed text of each kind of temporary file.
const wchar_t* Shown(TemporaryKind kind) {
    switch (kind) {
        case TemporaryKind::Archive: return L"<temporary>";
        case TemporaryKind::CommentCopy: return L"<comment copy>";
        case TemporaryKind::Journal: return L"<journal>";
        case TemporaryKind::ListFile: return L"<list>";
        case TemporaryKind::ItemList: return L"<items>";
    }
    return L"<?>";
}

// The temporary names in text, read by the program's own grammar (TemporaryNames.h); once
// `tag` is known only those of that tag.
std::wstring Replaced(const std::wstring& text, const std::wstring& folder, std::optional<std::wstring>& tag) {
    const std::wstring start = folder + L"~packer-";
    std::wstring result;
    std::size_t copied = 0;
    for (std::size_t at = text.find(start); at != std::wstring::npos; at = text.find(start, std::max(at + 1, copied))) {
        const std::optional<TemporaryName> name = ReadTemporaryName(std::wstring_view(text).substr(at + folder.size()));
        if (!name || (tag && *tag != name->tag)) continue;
        tag = name->tag;
        result += text.substr(copied, at - copied);
        result += Shown(name->kind);
        copied = at + folder.size() + name->length;
    }
    return result + text.substr(copied);
}

}  // namespace

bool PlaceRecorder(const WideText& folder, std::wstring_view name) {
    return CopyFileW(RarRecorderPath().CStr(), (folder / name).CStr(), FALSE) != 0;
}

std::optional<std::vector<std::wstring>> ReadRecordedArgs(const WideText& folder) {
    const std::optional<Bytes> read = ReadWholeFile(folder / L"recorded-args.bin");
    if (!read) return std::nullopt;
    const std::string_view bytes = ViewOf(*read);
    std::vector<std::wstring> arguments;
    std::size_t start = 0;
    for (std::size_t nul = bytes.find('\0'); nul != std::string_view::npos; nul = bytes.find('\0', start)) {
        arguments.push_back(WideFromUtf8(bytes.substr(start, nul - start)));
        start = nul + 1;
    }
    return arguments;
}

std::optional<std::wstring> ReadRecordedCommandLine(const WideText& folder) {
    const std::optional<Bytes> bytes = ReadWholeFile(folder / L"recorded-cmdline.txt");
    if (!bytes) return std::nullopt;
    return WideFromUtf8(ViewOf(*bytes));
}

std::optional<Bytes> ReadRecordedComment(const WideText& folder) {
    return ReadWholeFile(folder / L"recorded-comment.bin");
}

std::string ShownArguments(const std::optional<std::vector<std::wstring>>& arguments) {
    if (!arguments) return "(the archiver did not run)\n";
    std::string shown;
    for (const std::wstring& argument : *arguments) {
        shown += '[';
        shown += Utf8FromWide(argument);
        shown += "]\n";
    }
    return shown;
}

std::optional<std::vector<std::wstring>> WithTemporaryNames(std::optional<std::vector<std::wstring>> arguments,
                                                            const std::wstring& folder) {
    if (!arguments) return arguments;
    std::optional<std::wstring> tag;
    for (std::wstring& argument : *arguments) argument = Replaced(argument, folder, tag);
    return arguments;
}

std::wstring WithTemporaryNames(const std::wstring& line, const std::wstring& folder) {
    std::optional<std::wstring> tag;
    return Replaced(line, folder, tag);
}
