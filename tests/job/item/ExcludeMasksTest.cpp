/*
 * Checks LeftOutByMasks, which decides from an entry's path, its folder flag and a list of masks
 * whether the entry stays out of the archive. The table sets a single mask against a single entry,
 * so a failing row points to one matching rule. A separate test then covers a list of two masks
 * and an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/item/ExcludeMasks.h"

namespace {

// One entry against one mask: its path as the archive holds it, whether it is a folder.
struct MaskCase {
    const char* name;
    const wchar_t* mask;
    const wchar_t* path;
    // Part of the match, not just a description: the mask Thumbs.db leaves out 项目\Thumbs.db as a
    // file but keeps a folder of the same path.
    bool folder;
    bool leftOut;
};
// GoogleTest finds this through the type's namespace and prints the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }

class ExcludeMaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ExcludeMaskTable, LeavesOutWhatTheMaskSays) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(LeftOutByMasks(c.path, c.folder, {WideText{c.mask}}), c.leftOut);
}

// Levels are lined up from the end: 子\*.log has two and meets the last two of 项目\a\子\x.log, while
// a\b\c has three and cannot fit the two of 项目\c.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcludeMaskTable,
    ::testing::Values(
        // A mask without "\": files of that name in every folder, never a folder.
        MaskCase{"NameInTheTopFolder", L"Thumbs.db", L"项目\\Thumbs.db", false, true},
        MaskCase{"NameDeepDown", L"Thumbs.db", L"项目\\a\\b\\Thumbs.db", false, true},
        MaskCase{"NameIgnoresCase", L"Thumbs.db", L"项目\\THUMBS.DB", false, true},
        MaskCase{"NameIsNoFolder", L"Thumbs.db", L"项目\\Thumbs.db", true, false},
        MaskCase{"NameIsWhole", L"Thumbs.db", L"项目\\Thumbs.db.txt", false, false},
        MaskCase{"NameIsNotAFolderAbove", L"Thumbs.db", L"项目\\Thumbs.db\\photo.jpg", false, false},
        MaskCase{"WildcardFile", L"*.tmp", L"项目\\a.tmp", false, true},
        MaskCase{"WildcardIsNoFolder", L"*.tmp", L"项目\\session.tmp", true, false},
        MaskCase{"WildcardStaysInItsLevel", L"*.tmp", L"项目\\session.tmp\\important.docx", false, false},
        MaskCase{"QuestionMarkIsOneCharacter", L"报?.doc", L"项目\\报告.doc", false, true},
        MaskCase{"QuestionMarkIsNotTwo", L"报?.doc", L"项目\\报告书.doc", false, false},
        MaskCase{"StarMatchesNothingToo", L"a*b", L"项目\\ab", false, true},
        // A mask ending in "\": folders of that name, never a file.
        MaskCase{"FolderMask", L"缓存\\", L"项目\\子\\缓存", true, true},
        MaskCase{"FolderMaskIsNoFile", L"缓存\\", L"项目\\缓存", false, false},
        MaskCase{"FolderWildcard", L"*tmp*\\", L"项目\\session.tmp", true, true},
        // Levels: the mask's last levels against the entry's.
        MaskCase{"PathInAFolder", L"子\\*.log", L"项目\\a\\子\\x.log", false, true},
        MaskCase{"PathElsewhere", L"子\\*.log", L"项目\\x.log", false, false},
        MaskCase{"PathFromTheItemsOwnLevel", L"项目\\临时\\", L"项目\\临时", true, true},
        MaskCase{"PathLongerThanTheEntry", L"a\\b\\c", L"项目\\c", false, false},
        MaskCase{"StarLevelIsAnyFolder", L"*\\Thumbs.db", L"项目\\Thumbs.db", false, true},
        MaskCase{"EmptyMaskLeavesOutNothing", L"", L"项目\\a", false, false},
        MaskCase{"OnlyBackslashesLeaveOutNothing", L"\\\\", L"项目\\a", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One matching mask is enough: the folder 缓存 is caught by the second alone. The last check repeats
// a.tmp with no masks, where it stays in.
TEST(ExcludeMasks, AnyOfSeveralMasks) {
    const std::vector<WideText> masks{WideText{L"*.tmp"}, WideText{L"缓存\\"}};
    EXPECT_TRUE(LeftOutByMasks(L"项目\\a.tmp", false, masks));
    EXPECT_TRUE(LeftOutByMasks(L"项目\\缓存", true, masks));
    EXPECT_FALSE(LeftOutByMasks(L"项目\\a.txt", false, masks));
    EXPECT_FALSE(LeftOutByMasks(L"项目\\a.tmp", false, {}));
}

}  // namespace
