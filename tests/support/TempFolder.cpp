#include "support/TempFolder.h"

#include <windows.h>

#include <atomic>

#include "support/Gbk.h"

void RemoveTree(const std::wstring& given) {
    // The "\\?\" form reaches folders nested deeper than MAX_PATH too.
    const bool drivePath = given.size() >= 3 && given[1] == L':' && given[2] == L'\\';
    const std::wstring path = drivePath ? L"\\\\?\\" + given : given;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    // A link (Wine shows a Linux symbolic link so) goes by itself: what it leads to is not the
    // test's, and a link to a folder above would lead the walk round for ever.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (!RemoveDirectoryW(path.c_str())) DeleteFileW(path.c_str());
        return;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryW(path.c_str());
    } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    for (;;) {
        const std::string candidate = std::string(base) + "packer-test-" + std::to_string(GetCurrentProcessId()) +
                                      "-" + std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = Text(candidate);
            return;
        }
    }
}

TempFolder::~TempFolder() { RemoveTree(WideOfGbk(path_)); }

Text TempFolder::operator/(const Text& name) const { return path_ + Text("\\") + name; }
