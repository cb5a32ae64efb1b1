#include "job/data/ProvisionedDataDir.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "job/data/DataFileNames.h"
#include "job/data/EnvironmentValue.h"
#include "job/data/ProvisionDataDir.h"
#include "text/PathText.h"
#include "win/UniqueBlock.h"

namespace {

constexpr wchar_t kPerUserFolderName[] = L"packer";

// The data folder in a folder, with its trailing backslash.
WideText DataFolderIn(const WideText& folder) {
    return folder + WideText{L"\\"} + WideText{kDataFolderName} + WideText{L"\\"};
}

std::wstring RoamingAppData() {
    const std::wstring fromEnvironment = EnvironmentValue(L"APPDATA");
    // A relative value would put the data folder wherever the program happened to be started.
    if (IsFullPath(WideText{fromEnvironment})) return fromEnvironment;
    UniqueCoTaskMem<wchar_t> path;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, path.put())) || !path)
        return {};
    return path.get();
}

// "%APPDATA%\packer".
std::optional<WideText> PerUserFolder() {
    std::wstring appData = RoamingAppData();
    while (appData.size() > 3 && appData.back() == L'\\') appData.pop_back();
    if (appData.empty()) return std::nullopt;
    const WideText folder{appData};
    const WideText separator = EndsWithBackslash(folder) ? WideText() : WideText{L"\\"};
    return folder + separator + WideText{kPerUserFolderName};
}

}  // namespace

std::optional<WideText> PerUserDataDir() {
    const std::optional<WideText> folder = PerUserFolder();
    if (!folder) return std::nullopt;
    return DataFolderIn(*folder);
}

WideText ProvisionedDataDir(const WideText& programFolder, std::span<const std::uint8_t> archiverPayload) {
    const WideText beside = DataFolderIn(programFolder);
    if (ProvisionDataDir(beside, WriteFile, archiverPayload)) return beside;

    const std::optional<WideText> perUser = PerUserDataDir();
    if (!perUser) return beside;
    // %APPDATA% exists for every user; the program's own folder in it ("packer") may not yet.
    CreateMissingFolder(WithoutTrailingBackslash(ParentFolder(*perUser)));
    ProvisionDataDir(*perUser, WriteFile, archiverPayload);
    return *perUser;
}
