#include "support/OpenedArchive.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "support/Unrar.h"
#include "unixrun/Utf8.h"

WideText PasswordSwitch(const std::optional<std::wstring>& password) {
    return WideText(password ? L"-p" + *password : L"-p-");
}

namespace {

// The lines of unrar's output, without their line ends.
std::vector<std::wstring> Lines(const std::wstring& output) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end = output.find(L'\n'); end != std::wstring::npos;
         start = end + 1, end = output.find(L'\n', start)) {
        std::wstring line = output.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (start < output.size()) lines.push_back(output.substr(start));
    return lines;
}

}  // namespace

Opened Open(const WideText& archive, const std::optional<std::wstring>& password) {
    Opened opened;
    const UnrarResult listed = RunUnrar({WideText(L"l"), PasswordSwitch(password), archive});
    opened.output = WideFromUtf8(listed.error) + listed.output;
    // "\nUNRAR <version> ...\n\n", then the comment, then "\n\nArchive: <name>\nDetails: ...\n".
    const std::wstring& text = listed.output;
    const std::size_t bannerEnd = text.find(L"\n\n", 1);
    const std::size_t archiveLine = text.find(L"\n\nArchive: ");
    if (bannerEnd != std::wstring::npos && archiveLine != std::wstring::npos && bannerEnd < archiveLine)
        opened.comment = text.substr(bannerEnd + 2, archiveLine - bannerEnd - 2);
    const std::size_t details = text.find(L"Details: ");
    if (details != std::wstring::npos) opened.details = text.substr(details, text.find(L'\n', details) - details);

    const UnrarResult bare = RunUnrar({WideText(L"lb"), PasswordSwitch(password), archive});
    if (bare.exitCode == 0) {
        // Only lines that a line end closes: a name is never cut off.
        std::wstring closed = bare.output.substr(0, bare.output.rfind(L'\n') + 1);
        for (std::wstring& line : Lines(closed))
            if (!line.empty()) opened.names.push_back(std::move(line));
        std::sort(opened.names.begin(), opened.names.end());
    }
    opened.testExitCode = RunUnrar({WideText(L"t"), PasswordSwitch(password), archive}).exitCode;
    return opened;
}

std::map<std::wstring, std::wstring> MemberMethods(const WideText& archive, const std::wstring& password) {
    const UnrarResult listed = RunUnrar({WideText(L"lt"), WideText(L"-v"), PasswordSwitch(password), archive});
    std::map<std::wstring, std::wstring> methods;
    std::wstring name;
    for (const std::wstring& line : Lines(listed.output)) {
        const auto value = [&](const std::wstring& label) {
            const std::size_t found = line.find(label);
            return found == std::wstring::npos ? std::optional<std::wstring>() : line.substr(found + label.size());
        };
        if (const auto named = value(L"Name: ")) name = *named;
        if (const auto type = value(L"Type: "); type && *type != L"File") name.clear();
        if (const auto compression = value(L"Compression: "); compression && !name.empty()) {
            const std::size_t method = compression->find(L" -m");
            if (method != std::wstring::npos) methods[name] = compression->substr(method + 1, 3);
        }
    }
    return methods;
}

void ExpectArchiveHolds(const WideText& archive, const std::wstring& password, const WideText& scratch,
                        const std::vector<std::wstring>& names, const std::map<std::wstring, Bytes>& files) {
    SCOPED_TRACE(Utf8Of(archive.units));
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, Sorted(names)) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    RemoveTree(scratch.units);
    ASSERT_TRUE(MakeFolder(scratch));
    const UnrarResult extracted =
        RunUnrar({WideText(L"x"), PasswordSwitch(password), archive, WideText(scratch.units + L"\\")});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
    for (const auto& [path, bytes] : files) EXPECT_EQ(ReadWholeFile(scratch / path), bytes) << Utf8Of(path);
}
