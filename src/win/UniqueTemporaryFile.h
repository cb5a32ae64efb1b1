#pragma once
// Move-only owner of a file that must not outlive a failed operation: the file is deleted
// in one place unless Keep() says it has been handed on (renamed to its real name).
// Close every handle to the file before the owner goes, or the delete fails. The path is
// UTF-16 as a wide call takes it, so a long ("\\?\") path is deleted too.
#include <windows.h>

#include <string>
#include <utility>

class UniqueTemporaryFile {
public:
    UniqueTemporaryFile() = default;
    explicit UniqueTemporaryFile(std::wstring path) : path_(std::move(path)) {}
    UniqueTemporaryFile(const UniqueTemporaryFile&) = delete;
    UniqueTemporaryFile& operator=(const UniqueTemporaryFile&) = delete;
    UniqueTemporaryFile(UniqueTemporaryFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    UniqueTemporaryFile& operator=(UniqueTemporaryFile&& other) noexcept {
        if (this != &other) reset(std::exchange(other.path_, {}));
        return *this;
    }
    ~UniqueTemporaryFile() { reset(); }

    const std::wstring& path() const { return path_; }
    // The file now lives on under another name: nothing to delete.
    void Keep() { path_.clear(); }
    void reset(std::wstring path = {}) {
        const std::wstring old = std::exchange(path_, std::move(path));
        if (!old.empty()) DeleteFileW(old.c_str());
    }

private:
    std::wstring path_;
};
