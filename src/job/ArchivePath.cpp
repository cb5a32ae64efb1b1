#include "job/ArchivePath.h"

#include <string>

#include "job/DataFileNames.h"

namespace {
const Text kPasswordOpen("\xA3\xA8\xC3\xDC\xC2\xEB\xA3\xBA");  // （密码：
const Text kPasswordClose("\xA3\xA9");                          // ）
const Text kExtension(".rar");

// Every archive path ends in ".rar", which no GBK trail byte can be part of.
Text BeforeExtension(const Text& archivePath, const std::string& inserted) {
    const std::string& bytes = archivePath.Bytes();
    const std::size_t stem = bytes.size() >= kExtension.Size() ? bytes.size() - kExtension.Size() : 0;
    std::string path = bytes.substr(0, stem);
    path += inserted;
    path += bytes.substr(stem);
    return Text(std::move(path));
}
}  // namespace

Text ArchivePathFor(const Text& itemFolder, const Text& itemName, const PackSettings& settings) {
    const Text name = settings.NameShowsPassword == Text(kSettingYes)
                          ? itemName + kPasswordOpen + settings.Password + kPasswordClose
                          : itemName;
    return itemFolder + name + kExtension;
}

Text NumberedArchivePath(const Text& archivePath, unsigned n) {
    if (n <= 1) return archivePath;
    std::string number = "(";
    number += std::to_string(n);
    number += ')';
    return BeforeExtension(archivePath, number);
}

Text VolumePath(const Text& archivePath, const Text& volumeNumber) {
    std::string part = ".part";
    part += volumeNumber.Bytes();
    return BeforeExtension(archivePath, part);
}
