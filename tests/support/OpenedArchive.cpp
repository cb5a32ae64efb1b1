#include "support/OpenedArchive.h"

#include <algorithm>

#include "support/Gbk.h"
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

