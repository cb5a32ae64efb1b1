#include "support/TempFolder.h"

#include <windows.h>

#include <atomic>

#include "win/UniqueFindHandle.h"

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
        const UniqueFindHandle search(FindFirstFileW((path + L"\\*").c_str(), &found));
        if (search) {
            do {
                const std::wstring name = found.cFileName;
                if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
            } while (FindNextFileW(search.get(), &found));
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
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    const std::wstring temp(base, length <= MAX_PATH ? length : 0);
    for (;;) {
        const std::wstring candidate = temp + L"packer-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                       std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(counter++);
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            path_ = WideText(candidate);
            return;
        }
    }
}

TempFolder::~TempFolder() { RemoveTree(path_.units); }
