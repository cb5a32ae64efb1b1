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
        ASSERT_TRUE(WriteSettings(L"38wf", L"真"));
        ASSERT_TRUE(packer_->WriteComment(GbkBytes(L"请勿外传\r\n第二行")));
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(MakeFolder(Item(L"报告")));
        ASSERT_TRUE(WriteWholeFile(Item(L"报告\\说明.txt"), BytesOf("readme")));
    }
};

// The comment is encrypted with the names: without the password, neither shows.
TEST_F(ArchiveSecrecy, CommentShowsOnlyWithThePassword) {
    ASSERT_EQ(packer_->Run({Item(L"报告")}, current_), 0);
    const WideText archive = Item(L"报告（密码：38wf）.rar");

    const Opened locked = Open(archive, std::nullopt);
    EXPECT_EQ(locked.details, L"Details: RAR 5, encrypted headers") << locked.output;
    EXPECT_EQ(locked.comment, L"") << locked.output;
    EXPECT_EQ(locked.output.find(L"请勿外传"), std::wstring::npos) << locked.output;
    EXPECT_TRUE(locked.names.empty()) << locked.output;
    EXPECT_EQ(ViewOf(ReadWholeFile(archive).value_or(Bytes())).find(ViewOf(GbkBytes(L"请勿外传"))), std::string::npos);

    const Opened opened = Open(archive, L"38wf");
    EXPECT_EQ(opened.comment, L"请勿外传\r\n第二行") << opened.output;
}

// The same folder packed twice: two archives that hold the same, in different bytes (the
// encryption's random salt and initial values), so their MD5 differs.
TEST_F(ArchiveSecrecy, EveryPackingGivesNewBytes) {
    ASSERT_EQ(packer_->Run({Item(L"报告")}, current_), 0);
    ASSERT_EQ(packer_->Run({Item(L"报告")}, current_), 0);
    const WideText first = Item(L"报告（密码：38wf）.rar");
    const WideText second = Item(L"报告（密码：38wf）(2).rar");

    const std::optional<Bytes> a = ReadWholeFile(first);
    const std::optional<Bytes> b = ReadWholeFile(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Size(), b->Size());
    EXPECT_NE(*a, *b);
    EXPECT_EQ(Open(first, L"38wf").names, Open(second, L"38wf").names);
}

}  // namespace
