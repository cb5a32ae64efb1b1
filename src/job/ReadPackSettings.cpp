#include "job/ReadPackSettings.h"

#include <windows.h>

#include <string>

#include "job/DataFileNames.h"

namespace {

Text ReadSetting(const char* key, const Text& settingsPath) {
    std::string buffer(1024, '\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD count =
            GetPrivateProfileStringA(kSettingsSection, key, nullptr, buffer.data(), size, settingsPath.CStr());
        // A value that fills the buffer (size - 1 bytes and the NUL) may have been cut.
        if (count < size - 1) return Text(buffer.c_str());
        buffer.assign(std::size_t{count} + 1024, '\0');
    }
}

}  // namespace

PackSettings ReadPackSettings(const Text& settingsPath) {
    PackSettings settings;
    settings.Password = ReadSetting(kPasswordKey, settingsPath);
    settings.NameShowsPassword = ReadSetting(kNameShowsPasswordKey, settingsPath);
    return settings;
}
