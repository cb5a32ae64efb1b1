// What a receiver without the password sees of an archive packer.exe made (the bridge to
// the Linux archiver, read back with unrar), and why no two archives are the same bytes:
// both are the encryption of the names (-hp), which the README and the guide promise.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"

namespace {

class ArchiveSecrecy : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(u8"38wf", u8"真"));
        ASSERT_TRUE(packer_->WriteComment(GbkBytes(u8"请勿外传\r\n第二行")));
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(MakeFolder(Item(u8"报告")));
        ASSERT_TRUE(WriteWholeFile(Item(u8"报告\\说明.txt"), "readme"));
    }
};

// The comment is encrypted with the names: without the password, neither shows.
TEST_F(ArchiveSecrecy, CommentShowsOnlyWithThePassword) {
    ASSERT_EQ(packer_->Run({Item(u8"报告")}, current_), 0);
    const Text archive = Item(u8"报告（密码：38wf）.rar");

    const Opened locked = Open(archive, std::nullopt);
    EXPECT_EQ(locked.details, "Details: RAR 5, encrypted headers") << locked.output;
    EXPECT_EQ(locked.comment, "") << locked.output;
    EXPECT_EQ(locked.output.find(Utf8(u8"请勿外传")), std::string::npos) << locked.output;
    EXPECT_TRUE(locked.names.empty()) << locked.output;
    EXPECT_EQ(ReadWholeFile(archive).value_or("").find(GbkBytes(u8"请勿外传")), std::string::npos);

    const Opened opened = Open(archive, "38wf");
    EXPECT_EQ(opened.comment, Utf8(u8"请勿外传\r\n第二行")) << opened.output;
}

// The same folder packed twice: two archives that hold the same, in different bytes (the
// encryption's random salt and initial values), so their MD5 differs.
TEST_F(ArchiveSecrecy, EveryPackingGivesNewBytes) {
    ASSERT_EQ(packer_->Run({Item(u8"报告")}, current_), 0);
    ASSERT_EQ(packer_->Run({Item(u8"报告")}, current_), 0);
    const Text first = Item(u8"报告（密码：38wf）.rar");
    const Text second = Item(u8"报告（密码：38wf）(2).rar");

    const std::optional<std::string> a = ReadWholeFile(first);
    const std::optional<std::string> b = ReadWholeFile(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), b->size());
    EXPECT_NE(*a, *b);
    EXPECT_EQ(Open(first, "38wf").names, Open(second, "38wf").names);
}

}  // namespace
