#pragma once
// The fixture of the tests that run packer.exe on items of their own: a folder of the test's
// own, the items to pack in a folder there, a copy of packer.exe beside them with its data
// folder and settings, and a current folder to run it in. Each test's fixture derives from
// it, or a test uses it as it is.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/PackerFolder.h"
#include "support/TempFolder.h"
#include "text/Text.h"

class PackerFixture : public ::testing::Test {
protected:
    // Makes the items folder. A fixture's own SetUp calls it first.
    void SetUp() override;

    // Copies packer.exe into the test's folder under programFolder, with its data folder
    // unless told it stays missing. Under ASSERT_NO_FATAL_FAILURE.
    void MakePacker(std::wstring_view programFolder = L"packer", DataFolder data = DataFolder::Prepared,
                    PackerBuild build = PackerBuild::CarriesArchiver);
    // packer_'s settings file (PackerFolder::WriteSettings).
    bool WriteSettings(std::wstring_view password, std::wstring_view nameShowsPassword,
                       std::wstring_view moreLines = {}) const;
    // A path in the items folder.
    WideText Item(std::wstring_view name) const;
    // Writes a file at that path in the items folder, with every folder it lies in. Under
    // ASSERT_NO_FATAL_FAILURE.
    void WriteItemFile(std::wstring_view name, const Bytes& bytes) const;
    // WriteItemFile for each file, by its path below the items folder. Under
    // ASSERT_NO_FATAL_FAILURE.
    void WriteItemFiles(const std::map<std::wstring, Bytes>& files) const;
    // The last line of packer_'s log after its time (item, archive, outcome, exit code), or
    // "(no log line)".
    std::wstring LastLogLine() const;
    // ::ExpectArchiveHolds (support/OpenedArchive.h), extracting into "out" in the test's folder.
    void ExpectArchiveHolds(const WideText& archive, const std::wstring& password,
                            const std::vector<std::wstring>& names, const std::map<std::wstring, Bytes>& files) const;

    TempFolder temp_;
    std::optional<PackerFolder> packer_;
    const WideText items_ = temp_ / L"items";
    // Made by the tests that run packer.exe in a folder of its own, where the interpreter
    // would leave whatever a value made it run besides the archiver.
    const WideText current_ = temp_ / L"current";
};
