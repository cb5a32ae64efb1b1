#include "support/Files.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "win/UniqueFindHandle.h"
#include "win/UniqueHandle.h"

namespace {
std::wstring ForCall(const WideText& path) {
    const std::wstring& wide = path.units;
    const bool drivePath = wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\';
    return drivePath ? L"\\\\?\\" + wide : wide;
}
}  // namespace

std::optional<Bytes> ReadWholeFile(const WideText& path) {
    const UniqueFileHandle file(CreateFileW(ForCall(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return std::nullopt;
    Bytes bytes;
    std::uint8_t block[65536];
    DWORD got = 0;
    while (ReadFile(file.get(), block, sizeof block, &got, nullptr) && got > 0)
        bytes.data.insert(bytes.data.end(), block, block + got);
    return bytes;
}

bool WriteWholeFile(const WideText& path, const Bytes& bytes) {
    const UniqueFileHandle file(
        CreateFileW(ForCall(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data.data(), static_cast<DWORD>(bytes.Size()), &written, nullptr) &&
           written == bytes.Size();
}

bool PathExists(const WideText& path) {
    return GetFileAttributesW(ForCall(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool MakeFolder(const WideText& path) { return CreateDirectoryW(ForCall(path).c_str(), nullptr) != 0; }

std::vector<std::wstring> ListFolderNames(const WideText& path) {
    std::vector<std::wstring> names;
    std::wstring folder = ForCall(path);
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    WIN32_FIND_DATAW found;
    const UniqueFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!search) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search.get(), &found));
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring ListFolder(const WideText& path) { return Listing(ListFolderNames(path)); }

std::wstring Listing(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    std::wstring joined;
    for (const std::wstring& name : names) joined += (joined.empty() ? L"" : L"|") + name;
    return joined;
}

Bytes Incompressible(std::size_t size) {
    Bytes data;
    data.data.resize(size);
    std::uint32_t state = 2463534242u;
    for (std::uint8_t& byte : data.data) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return data;
}

Bytes SlowToPack(std::size_t size) {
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
    return BytesOf(text);
}
