#pragma once
// What the bridge would run, written to a file instead of running it. A benchmark takes the
// line that started the bridge and the archiver's Unix command from here, so it never
// restates how packer.exe builds the interpreter's line or how the bridge translates paths.
//
// When the environment variable RARBRIDGE_PLAN names a file (a Windows path), the bridge
// writes there, as UTF-8 JSON, and ends with 0 without starting the archiver:
//   parent_command_line  the whole command line of the process that started the bridge
//                        (the interpreter, when packer.exe runs it), or null when it
//                        cannot be read;
//   command_line         the bridge's own command line;
//   folder               the Unix folder the archiver would run in, or null;
//   argv                 the archiver's Unix path and its arguments, as it would get them.
// Header-only: the tests check the text without a library of their own.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const wchar_t* kPlanVariable = L"RARBRIDGE_PLAN";

// A JSON string of UTF-8 bytes: only the quote, the backslash and control bytes need escapes.
inline std::string JsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

inline std::string JsonStringOrNull(const std::optional<std::string>& utf8) {
    return utf8 ? JsonString(*utf8) : std::string("null");
}

inline std::string BridgePlanJson(const std::optional<std::string>& parentCommandLine, const std::string& commandLine,
                                  const std::optional<std::string>& folder, const std::vector<std::string>& argv) {
    std::string json = "{\n  \"parent_command_line\": " + JsonStringOrNull(parentCommandLine) + ",\n";
    json += "  \"command_line\": " + JsonString(commandLine) + ",\n";
    json += "  \"folder\": " + JsonStringOrNull(folder) + ",\n";
    json += "  \"argv\": [";
    for (std::size_t i = 0; i < argv.size(); ++i) json += (i ? ", " : "") + JsonString(argv[i]);
    return json + "]\n}\n";
}
