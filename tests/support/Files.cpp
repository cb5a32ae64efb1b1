#include "support/Files.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/Gbk.h"

namespace {
// Wide calls with the "\\?\" form for full drive paths, so that tests can make and read
// items nested deeper than MAX_PATH as easily as any other.
std::wstring ForCall(const Text& path) {
    const std::wstring wide = WideOfGbk(path);
    const bool drivePath = wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\';
    return drivePath ? L"\\\\?\\" + wide : wide;
}
}  // namespace

std::optional<std::string> ReadWholeFile(const Text& path) { return ReadWholeFileWide(ForCall(path)); }

bool WriteWholeFile(const Text& path, const std::string& bytes) { return WriteWholeFileWide(ForCall(path), bytes); }

std::optional<std::string> ReadWholeFileWide(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char block[65536];
    DWORD got = 0;
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    CloseHandle(file);
    return bytes;
}

bool WriteWholeFileWide(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

bool PathExists(const Text& path) { return GetFileAttributesW(ForCall(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool MakeFolder(const Text& path) { return CreateDirectoryW(ForCall(path).c_str(), nullptr) != 0; }

std::string ListFolder(const Text& path) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    std::wstring folder = ForCall(path);
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(GbkOf(name).Bytes());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : "|") + name;
    return joined;
}

std::string Listing(std::vector<Text> names) {
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const Text& name : names) joined += (joined.empty() ? "" : "|") + name.Bytes();
    return joined;
}

std::string Incompressible(std::size_t size) {
    std::string data(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : data) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return data;
}

std::string SlowToPack(std::size_t size) {
    static const char* const kWords[] = {"packer", "archive", "folder", "password", "comment", "settings",
                                         "资料", "报告", "图片", "备份", "项目", "文档", "volume", "record",
                                         "the", "of", "and", "to", "in", "is", "that", "for", "it", "as"};
    std::string text;
    text.reserve(size + 16);
    std::uint32_t state = 2463534242u;
    while (text.size() < size) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text += kWords[state % std::size(kWords)];
        text += (state >> 28) == 0 ? "\r\n" : " ";
    }
    text.resize(size);
    return text;
}
