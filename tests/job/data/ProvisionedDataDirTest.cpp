// Where the per-user data folder is: APPDATA as the process environment holds it, else the
// shell's roaming application-data folder, asked for here through the older call that names
// the same folder.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/data/ProvisionedDataDir.h"
#include "support/Gbk.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

std::wstring ShellsAppData() {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

struct PlaceCase {
    const char* name;
    std::optional<std::wstring> appData;  // "<temp>" stands for the test's folder; none: not set
    bool fromEnvironment;                 // else the shell's folder
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PerUserPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PerUserPlace, IsBelowTheRoamingApplicationData) {
    const PlaceCase& c = GetParam();
    const TempFolder temp;
    std::optional<std::wstring> value = c.appData;
    if (value && value->starts_with(L"<temp>")) value = temp.Path().units + value->substr(6);
    const ScopedEnvironment appData(L"APPDATA", value);
    const std::wstring expected = c.fromEnvironment ? temp.Path().units + L"\\roaming" : ShellsAppData();
    ASSERT_FALSE(expected.empty());

    const std::optional<WideText> folder = PerUserDataDir();

    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->units, expected + L"\\packer\\data\\");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerUserPlace,
    ::testing::Values(PlaceCase{"FromTheEnvironment", L"<temp>\\roaming", true},
                      PlaceCase{"TrailingSeparatorsDropped", L"<temp>\\roaming\\\\", true},
                      PlaceCase{"NotSet", std::nullopt, false},
                      // A relative value would put the folder wherever the program was started.
                      PlaceCase{"Relative", L"roaming", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
