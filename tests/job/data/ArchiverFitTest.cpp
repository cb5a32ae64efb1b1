// How the program judges a Rar.exe outside its data folder, and which archiver a run takes:
// real files (the bridge, copies of it changed as other builds are, other programs) in a
// folder of the test's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/data/ArchiverCopies.h"
#include "job/data/ArchiverFit.h"
#include "job/data/ChooseArchiver.h"
#include "job/data/InstalledArchivers.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "support/ToolPaths.h"

namespace {

struct FitCase {
    const char* name;
    ArchiverCopy copy;
    ArchiverFit fit;
};
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class ArchiverFitOf : public ::testing::TestWithParam<FitCase> {};

TEST_P(ArchiverFitOf, CopyOfTheBridge) {
    const TempFolder temp;
    const WideText path = temp / L"Rar.exe";
    ASSERT_TRUE(WriteArchiverCopy(path, GetParam().copy));
    EXPECT_EQ(CheckArchiver(path), GetParam().fit);
}

INSTANTIATE_TEST_SUITE_P(Builds, ArchiverFitOf,
                         ::testing::Values(FitCase{"x64_version_7", {}, ArchiverFit::Fits},
                                           FitCase{"x64_version_5", {std::nullopt, 5u}, ArchiverFit::Fits},
                                           FitCase{"x64_version_4", {std::nullopt, 4u}, ArchiverFit::TooOld},
                                           FitCase{"x64_version_0", {std::nullopt, 0u}, ArchiverFit::TooOld},
                                           FitCase{"ARM64", {0xAA64, std::nullopt}, ArchiverFit::Fits},
                                           FitCase{"i386", {kMachineI386, std::nullopt}, ArchiverFit::Only32Bit},
                                           FitCase{"i386_old", {kMachineI386, 4u}, ArchiverFit::Only32Bit},
                                           FitCase{"ARM_Thumb", {kMachineArmThumb, std::nullopt}, ArchiverFit::NotAProgram}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that are no fitting program at all.
TEST(ArchiverFit, WhatIsNoArchiver) {
    const TempFolder temp;
    const WideText text = temp / L"text.exe";
    ASSERT_TRUE(WriteWholeFile(text, BytesOf("MZ but nothing of a program after it")));
    const WideText empty = temp / L"empty.exe";
    ASSERT_TRUE(WriteWholeFile(empty, BytesOf("")));
    // A header whose PE offset points past the file's end must not be read beyond it.
    std::string distant(0x40, '\0');
    distant[0] = 'M', distant[1] = 'Z', distant[0x3C] = '\xF0', distant[0x3D] = '\xFF';
    const WideText farOffset = temp / L"far.exe";
    ASSERT_TRUE(WriteWholeFile(farOffset, BytesOf(distant)));
    const WideText folder = temp / L"Rar.exe";
    ASSERT_TRUE(MakeFolder(folder));

    EXPECT_EQ(CheckArchiver(temp / L"missing.exe"), ArchiverFit::Missing);
    EXPECT_EQ(CheckArchiver(text), ArchiverFit::NotAProgram);
    EXPECT_EQ(CheckArchiver(empty), ArchiverFit::NotAProgram);
    EXPECT_EQ(CheckArchiver(farOffset), ArchiverFit::NotAProgram);
    EXPECT_EQ(CheckArchiver(folder), ArchiverFit::NotAProgram);
    // A 64-bit program that states no version (the recorder has no version resource) is
    // taken: only a version stated too low refuses it.
    EXPECT_EQ(CheckArchiver(RarRecorderPath()), ArchiverFit::Fits);
    EXPECT_EQ(CheckArchiver(RarBridgePath()), ArchiverFit::Fits);
}

TEST(ArchiverBeside, RegistryValues) {
    const struct {
        const wchar_t* value;
        bool namesFolder;
        const wchar_t* archiver;
    } cases[] = {
        {L"C:\\Program Files\\WinRAR\\WinRAR.exe", false, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        {L"\"C:\\Program Files\\WinRAR\\WinRAR.exe\"", false, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        {L"\"C:\\Program Files\\WinRAR\\WinRAR.exe\" ", false, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        {L"D:\\工具\\WinRAR\\WinRAR.exe", false, L"D:\\工具\\WinRAR\\Rar.exe"},
        {L"C:\\Program Files\\WinRAR\\", true, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        {L"C:\\Program Files\\WinRAR", true, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        {L"\\\\server\\tools\\WinRAR\\WinRAR.exe", false, L"\\\\server\\tools\\WinRAR\\Rar.exe"},
        // Nothing to take a folder from: a relative value would be found wherever packer
        // was started.
        {L"WinRAR.exe", false, L""},
        {L"WinRAR", true, L""},
        {L"", false, L""},
        {L"\"\"", false, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiverBeside(WideText{c.value}, c.namesFolder).units, std::wstring(c.archiver))
            << Utf8Of(c.value);
}

// The installed archivers a case offers, in its order (a plain function can take no state).
std::vector<WideText> offered;
std::vector<WideText> Offered() { return offered; }
std::vector<WideText> NothingOffered() {
    ADD_FAILURE() << "looked for an installed archiver";
    return {};
}

class ChoosingArchiver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeFolder(data_));
        ASSERT_TRUE(WriteArchiverCopy(temp_ / L"fits.exe", {}));
        ASSERT_TRUE(WriteArchiverCopy(temp_ / L"i386.exe", {kMachineI386, std::nullopt}));
        ASSERT_TRUE(WriteArchiverCopy(temp_ / L"old.exe", {std::nullopt, 4u}));
        ASSERT_TRUE(WriteWholeFile(temp_ / L"broken.exe", BytesOf("not a program")));
    }
    void TearDown() override { offered.clear(); }
    WideText In(const wchar_t* name) const { return temp_ / name; }
    ChosenArchiver Choose(bool carriesArchiver, InstalledArchiversCall installed = Offered) const {
        return ChooseArchiver(data_ + WideText{L"\\"}, carriesArchiver, installed);
    }

    TempFolder temp_;
    const WideText data_ = temp_ / L"data";
};

TEST_F(ChoosingArchiver, TheDataFoldersRarExeWinsWhateverItIs) {
    // Only its presence counts, as for every file of the data folder: even a damaged one is
    // the user's to replace, and the run says so when it cannot start it.
    ASSERT_TRUE(WriteWholeFile(data_ + WideText{L"\\Rar.exe"}, BytesOf("damaged")));
    const WideText own = data_ + WideText{L"\\Rar.exe"};
    for (const bool carries : {true, false}) {
        const ChosenArchiver chosen = Choose(carries, NothingOffered);
        EXPECT_EQ(chosen.source, ArchiverSource::DataFolder);
        EXPECT_EQ(chosen.path, own);
    }
}

TEST_F(ChoosingArchiver, ABuildThatCarriesOneLooksForNoOther) {
    const ChosenArchiver chosen = Choose(true, NothingOffered);
    EXPECT_EQ(chosen.source, ArchiverSource::Missing);
    EXPECT_TRUE(chosen.path.Empty());
}

TEST_F(ChoosingArchiver, TheFirstInstalledThatFitsWinsElseTheFirstRefusal) {
    const struct {
        const char* name;
        std::vector<const wchar_t*> offered;
        ArchiverSource source;
        const wchar_t* path;  // nullptr: none
    } cases[] = {
        {"none at all", {}, ArchiverSource::NotFound, nullptr},
        {"only paths that name nothing", {L"gone.exe", L"gone2.exe"}, ArchiverSource::NotFound, nullptr},
        {"a path that names nothing is passed over", {L"gone.exe", L"fits.exe"}, ArchiverSource::Installed, L"fits.exe"},
        {"refused ones are passed over", {L"i386.exe", L"old.exe", L"broken.exe", L"fits.exe"}, ArchiverSource::Installed,
         L"fits.exe"},
        {"32-bit only", {L"gone.exe", L"i386.exe"}, ArchiverSource::Only32Bit, nullptr},
        {"too old first", {L"old.exe", L"i386.exe"}, ArchiverSource::TooOld, nullptr},
        {"damaged", {L"broken.exe"}, ArchiverSource::NotAProgram, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        offered.clear();
        for (const wchar_t* name : c.offered) offered.push_back(In(name));
        const ChosenArchiver chosen = Choose(false);
        EXPECT_EQ(chosen.source, c.source);
        EXPECT_EQ(chosen.path, c.path ? In(c.path) : WideText());
    }
}

}  // namespace
