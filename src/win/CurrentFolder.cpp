#include "win/CurrentFolder.h"

CurrentFolder::CurrentFolder(const std::wstring& folder) {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring saved(size, L'\0');
    if (size == 0 || GetCurrentDirectoryW(size, saved.data()) == 0) return;
    saved.resize(size - 1);
    if (SetCurrentDirectoryW(folder.c_str())) saved_ = saved;
}

CurrentFolder::~CurrentFolder() {
    if (!saved_.empty()) SetCurrentDirectoryW(saved_.c_str());
}
