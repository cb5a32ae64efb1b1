#include "support/OpenedArchive.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "support/Unrar.h"

Text PasswordSwitch(const std::optional<std::string>& password) {
    return password ? Text("-p") + Gbk(reinterpret_cast<const char8_t*>(password->c_str())) : Text("-p-");
}

Opened Open(const Text& archive, const std::optional<std::string>& password) {
    Opened opened;
    const UnrarResult listed = RunUnrar({Text("l"), PasswordSwitch(password), archive});
    opened.output = listed.error + listed.output;
    // "\nUNRAR <version> ...\n\n", then the comment, then "\n\nArchive: <name>\nDetails: ...\n".
    const std::string& text = listed.output;
    const std::size_t bannerEnd = text.find("\n\n", 1);
    const std::size_t archiveLine = text.find("\n\nArchive: ");
    if (bannerEnd != std::string::npos && archiveLine != std::string::npos && bannerEnd < archiveLine)
        opened.comment = text.substr(bannerEnd + 2, archiveLine - bannerEnd - 2);
    const std::size_t details = text.find("Details: ");
    if (details != std::string::npos) opened.details = text.substr(details, text.find('\n', details) - details);

    const UnrarResult bare = RunUnrar({Text("lb"), PasswordSwitch(password), archive});
    if (bare.exitCode == 0) {
        std::size_t start = 0;
        for (std::size_t end = bare.output.find('\n'); end != std::string::npos;
             start = end + 1, end = bare.output.find('\n', start)) {
            std::string line = bare.output.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) opened.names.push_back(line);
        }
        std::sort(opened.names.begin(), opened.names.end());
    }
    opened.testExitCode = RunUnrar({Text("t"), PasswordSwitch(password), archive}).exitCode;
    return opened;
}


std::map<std::string, std::string> MemberMethods(const Text& archive, const std::string& password) {
    const UnrarResult listed = RunUnrar({Text("lt"), Text("-v"), PasswordSwitch(password), archive});
    std::map<std::string, std::string> methods;
    std::string name;
    std::size_t at = 0;
    while (at < listed.output.size()) {
        std::size_t end = listed.output.find('\n', at);
        if (end == std::string::npos) end = listed.output.size();
        const std::string line = listed.output.substr(at, end - at);
        at = end + 1;
        const auto value = [&](const std::string& label) {
            const std::size_t found = line.find(label);
            return found == std::string::npos ? std::optional<std::string>() : line.substr(found + label.size());
        };
        if (const auto named = value("Name: ")) name = *named;
        if (const auto type = value("Type: "); type && *type != "File") name.clear();
        if (const auto compression = value("Compression: "); compression && !name.empty()) {
            const std::size_t method = compression->find(" -m");
            if (method != std::string::npos) methods[name] = compression->substr(method + 1, 3);
        }
    }
    return methods;
}

void ExpectArchiveHolds(const Text& archive, const std::string& password, const Text& scratch,
                        const std::vector<std::string>& names, const std::map<std::u8string, std::string>& files) {
    SCOPED_TRACE(Utf8Of(WideOfGbk(archive)));
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, Sorted(names)) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    RemoveTree(WideOfGbk(scratch));
    ASSERT_TRUE(MakeFolder(scratch));
    const UnrarResult extracted = RunUnrar({Text("x"), PasswordSwitch(password), archive, scratch + Text("\\")});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
    for (const auto& [path, bytes] : files)
        EXPECT_EQ(ReadWholeFile(scratch + Text("\\") + Gbk(path.c_str())), bytes) << Utf8(path.c_str());
}
