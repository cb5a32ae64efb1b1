#include "support/WineDrive.h"

#include <optional>

#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

WineDrive::WineDrive(wchar_t letter, const WideText& folder) {
    // C: is "<prefix>/dosdevices/c:/" to Wine, so its parent is the folder of drive links.
    const std::optional<std::string> driveC = UnixPathOf(L"C:\\");
    const std::optional<std::string> target = UnixPathOf(folder.units);
    if (!driveC || !target) return;
    std::string devices = *driveC;
    while (!devices.empty() && devices.back() == '/') devices.pop_back();
    devices = devices.substr(0, devices.find_last_of('/'));
    const std::string link = devices + "/" + static_cast<char>(letter) + ":";
    if (RunUnixCommand({"/bin/ln", "-sfn", *target, link})) link_ = link;
}

WineDrive::~WineDrive() {
    if (Mapped()) RunUnixCommand({"/bin/rm", "-f", link_});
}
