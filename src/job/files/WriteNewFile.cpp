#include "job/files/WriteNewFile.h"

#include <string>

#include "job/files/AttemptTag.h"
#include "job/files/OwnTemporaryFile.h"
#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

// path.<tag>.tmp: the same folder, so the rename never has to copy.
WideText TemporaryNameFor(const WideText& path) {
    return path + WideText{L"."} + AttemptTag() + WideText{L".tmp"};
}

// moveFlags 0 makes the rename fail when the name has been taken since it was tested, and
// the file already there stays as it is; MOVEFILE_REPLACE_EXISTING puts the new file in
// its place.
bool WriteThenRename(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile,
                     DWORD moveFlags) {
    const WideText temporaryPath = TemporaryNameFor(path);
    if (WriteFileWhole(temporaryPath, bytes, FileLife::Kept, writeFile) != 0) return false;
    UniqueTemporaryFile temporary = OwnTemporaryFile(temporaryPath);
    if (!MoveFileExW(WidePathForCall(temporaryPath).Data(), WidePathForCall(path).Data(), moveFlags)) return false;
    temporary.release();
    return true;
}

}  // namespace

DWORD WriteFileWhole(const WideText& path, std::span<const std::uint8_t> bytes, FileLife life,
                     WriteFileCall writeFile) {
    if (bytes.size() > MAXDWORD) return ERROR_FILE_TOO_LARGE;
    const DWORD attributes = life == FileLife::Temporary ? FILE_ATTRIBUTE_TEMPORARY : FILE_ATTRIBUTE_ARCHIVE;
    DWORD error = 0;
    {
        const UniqueFileHandle file(
            CreateFileW(WidePathForCall(path).Data(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
        if (!file) return GetLastError();
        DWORD written = 0;
        if (!writeFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            error = GetLastError();
        else if (written != bytes.size())
            error = ERROR_WRITE_FAULT;
    }  // neither the delete nor a rename works on a file still open unshared
    if (error) DeleteFileW(WidePathForCall(path).Data());
    return error;
}

bool WriteNewFile(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile) {
    return WriteThenRename(path, bytes, writeFile, 0);
}

bool ReplaceWholeFile(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile) {
    return WriteThenRename(path, bytes, writeFile, MOVEFILE_REPLACE_EXISTING);
}
