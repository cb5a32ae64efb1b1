#include "support/PackerFixture.h"

#include "support/Files.h"
#include "support/OpenedArchive.h"

void PackerFixture::SetUp() { ASSERT_TRUE(MakeFolder(items_)); }

void PackerFixture::MakePacker(std::wstring_view programFolder, DataFolder data, PackerBuild build) {
    packer_.emplace(temp_ / programFolder, data, build);
    ASSERT_TRUE(packer_->Ready());
}

bool PackerFixture::WriteSettings(std::wstring_view password, std::wstring_view nameShowsPassword,
                                  std::wstring_view moreLines) const {
    return packer_->WriteSettings(password, nameShowsPassword, moreLines);
}

WideText PackerFixture::Item(std::wstring_view name) const { return items_ / name; }

void PackerFixture::WriteItemFile(std::wstring_view name, const Bytes& bytes) const {
    const WideText full = Item(name);
    for (std::size_t cut = full.units.find(L'\\', items_.units.size() + 1); cut != std::wstring::npos;
         cut = full.units.find(L'\\', cut + 1)) {
        const WideText folder(full.units.substr(0, cut));
        if (!PathExists(folder)) {
            ASSERT_TRUE(MakeFolder(folder));
        }
    }
    ASSERT_TRUE(WriteWholeFile(full, bytes));
}

std::wstring PackerFixture::LastLogLine() const {
    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    return lines.empty() ? L"(no log line)" : lines.back();
}

void PackerFixture::WriteItemFiles(const std::map<std::wstring, Bytes>& files) const {
    for (const auto& [path, bytes] : files) ASSERT_NO_FATAL_FAILURE(WriteItemFile(path, bytes));
}

void PackerFixture::ExpectArchiveHolds(const WideText& archive, const std::wstring& password,
                                       const std::vector<std::wstring>& names,
                                       const std::map<std::wstring, Bytes>& files) const {
    ::ExpectArchiveHolds(archive, password, temp_ / L"out", names, files);
}
