#include "job/WriteNewFile.h"

#include <cstdio>

#include "text/CodePage.h"
#include "win/UniqueHandle.h"
#include "win/UniqueTemporaryFile.h"

namespace {

// path.<process id>-<performance counter>.tmp: the same folder, so the rename never has to
// copy; the process id tells instances apart, the counter tells attempts apart.
Text TemporaryNameFor(const Text& path) {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%lx-%llx.tmp", GetCurrentProcessId(),
                  static_cast<unsigned long long>(counter.QuadPart));
    return path + Text(suffix);
}

}  // namespace

bool WriteNewFile(const Text& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile) {
    if (bytes.size() > MAXDWORD) return false;
    const Text temporaryPath = TemporaryNameFor(path);
    // Declared before the handle, so that on every return the handle is closed first and
    // the file deleted after.
    UniqueTemporaryFile temporary;
    UniqueFileHandle file(CreateFileA(temporaryPath.CStr(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_ARCHIVE, nullptr));
    if (!file) return false;
    temporary.reset(TextToWide(temporaryPath).Data());

    DWORD written = 0;
    const bool complete = writeFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                          written == bytes.size();
    file.reset();  // neither the rename nor the delete works on a file still open unshared
    if (!complete) return false;

    // No MOVEFILE_REPLACE_EXISTING: the rename fails when the name has been taken since it
    // was tested, and the file already there stays as it is.
    if (!MoveFileExA(temporaryPath.CStr(), path.CStr(), 0)) return false;
    temporary.release();
    return true;
}
