#include "job/files/FileIdentity.h"

#include <windows.h>

#include "text/PathText.h"
#include "win/UniqueHandle.h"

std::optional<FileIdentity> IdentityOf(const WideText& path) {
    // Attributes only: no sharing mode of another program's handle refuses that.
    const UniqueFileHandle file(CreateFileW(WidePathForCall(path).Data(), FILE_READ_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !GetFileInformationByHandle(file.get(), &information)) return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}
