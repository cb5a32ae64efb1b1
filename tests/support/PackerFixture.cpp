#include "support/PackerFixture.h"

#include "support/Files.h"
#include "support/Gbk.h"

void PackerFixture::SetUp() { ASSERT_TRUE(MakeFolder(items_)); }

void PackerFixture::MakePacker(const Text& programFolder, DataFolder data, PackerBuild build) {
    packer_.emplace(temp_ / programFolder, data, build);
    ASSERT_TRUE(packer_->Ready());
}

bool PackerFixture::WriteSettings(const char8_t* password, const char8_t* nameShowsPassword,
                                  const std::u8string& moreLines) const {
    return packer_->WriteSettings(Gbk(password), Gbk(nameShowsPassword), Gbk(moreLines.c_str()));
}

Text PackerFixture::Item(const char8_t* name) const { return items_ + Text("\\") + Gbk(name); }

void PackerFixture::WriteItemFile(const char8_t* name, const std::string& bytes) const {
    const Text full = Item(name);
    for (std::size_t cut = full.Bytes().find('\\', items_.Bytes().size() + 1); cut != std::string::npos;
         cut = full.Bytes().find('\\', cut + 1)) {
        const Text folder(full.Bytes().substr(0, cut));
        if (!PathExists(folder)) {
            ASSERT_TRUE(MakeFolder(folder));
        }
    }
    ASSERT_TRUE(WriteWholeFile(full, bytes));
}
