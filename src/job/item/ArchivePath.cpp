#include "job/item/ArchivePath.h"

#include <string>

namespace {
const WideText kExtension{L".rar"};

// Every archive path ends in ".rar"; inserted goes in front of it.
WideText BeforeExtension(const WideText& archivePath, const std::wstring& inserted) {
    const std::wstring& path = archivePath.units;
    const std::size_t stem = path.size() >= 4 ? path.size() - 4 : 0;
    return WideText{path.substr(0, stem) + inserted + path.substr(stem)};
}
}  // namespace

WideText ArchivePathFor(const WideText& folder, const WideText& stem) { return folder + stem + kExtension; }

WideText NumberedArchivePath(const WideText& archivePath, unsigned n) {
    if (n <= 1) return archivePath;
    return BeforeExtension(archivePath, L"(" + std::to_wstring(n) + L")");
}

