// packer.exe as users receive it: its version resource, manifest and icon, read back through
// the calls that Explorer and the loader use on them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/Process.h"

namespace {

using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)>;
using UniqueActivationContext = std::unique_ptr<void, decltype(&ReleaseActCtx)>;

WideText PackerPath() { return BuildPath(L"packer.exe"); }

// Loaded as data only: nothing of the program runs.
UniqueModule LoadPackerImage() {
    return UniqueModule(LoadLibraryExW(PackerPath().Data(), nullptr, LOAD_LIBRARY_AS_DATAFILE), &FreeLibrary);
}

// The resource types by their numbers (RT_ICON, RT_GROUP_ICON, RT_MANIFEST), which windows.h
// spells in the ANSI form unless UNICODE is defined.
constexpr WORD kIconType = 3;
constexpr WORD kGroupIconType = 14;
constexpr WORD kManifestType = 24;

// The bytes of one resource of the image, empty when it is missing.
std::string ResourceBytes(HMODULE module, WORD type, WORD id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(type));
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(module, found));
}

// The version block of packer.exe and its string values, as the Details tab shows them.
class ReleaseVersion : public ::testing::Test {
protected:
    void SetUp() override {
        const WideText path = PackerPath();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.Data(), &ignored);
        ASSERT_GT(size, 0u) << "packer.exe carries no version resource";
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.Data(), 0, size, block_.data()));
    }

    std::wstring String(const std::wstring& name) {
        // The strings live under the language and code page that the Translation entry names.
        struct Translation { WORD language; WORD codePage; };
        Translation* translation = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translation), &length) || length < sizeof *translation)
            return L"<no translation>";
        wchar_t key[64];
        std::swprintf(key, std::size(key), L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
        wchar_t* value = nullptr;
        if (!VerQueryValueW(block_.data(), (key + name).c_str(), reinterpret_cast<void**>(&value), &length))
            return L"<missing>";
        return std::wstring(value, length > 0 ? length - 1 : 0);
    }

    std::vector<char> block_;
};

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

TEST_F(ReleaseVersion, StringsNameTheProductAndTheProjectVersion) {
    const std::string dotted = std::to_string(PACKER_VERSION_MAJOR) + "." + std::to_string(PACKER_VERSION_MINOR) +
                               "." + std::to_string(PACKER_VERSION_PATCH) + ".0";
    EXPECT_EQ(String(L"ProductName"), L"packer");
    EXPECT_EQ(String(L"ProductVersion"), Widen(PACKER_PROJECT_VERSION));
    EXPECT_EQ(String(L"FileVersion"), Widen(dotted));
    EXPECT_EQ(String(L"OriginalFilename"), L"packer.exe");
    EXPECT_NE(String(L"FileDescription"), L"");
    EXPECT_NE(String(L"FileDescription"), L"<missing>");
}

TEST_F(ReleaseVersion, FixedInfoCarriesTheProjectVersionOfAReleasedApplication) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(PACKER_VERSION_MINOR, PACKER_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, PACKER_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "marked debug, pre-release or patched";
}

TEST(ReleaseManifest, AsksForNoElevationNamesEveryWindowsAndLeavesTheCodePageAlone) {
    const UniqueModule module = LoadPackerImage();
    ASSERT_TRUE(module) << "packer.exe cannot be loaded as data";
    const std::string manifest = ResourceBytes(module.get(), kManifestType, 1);
    ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST resource 1";

    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(manifest.find(R"(uiAccess="false")"), std::string::npos);
    // The program's texts are in the system's ANSI code page; a manifest code page would
    // turn every ANSI call into UTF-8.
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
    const struct { const char* windows; const char* id; } supported[] = {
        {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    for (const auto& os : supported)
        EXPECT_NE(manifest.find(std::string("Id=\"") + os.id + "\""), std::string::npos) << "Windows " << os.windows;
}

TEST(ReleaseManifest, IsAcceptedByTheLoader) {
    // The loader parses the manifest when it builds the process's activation context; one
    // that does not parse would keep packer.exe from starting at all.
    const WideText path = PackerPath();
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path.Data();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE created = CreateActCtxW(&context);
    const DWORD error = GetLastError();
    const UniqueActivationContext activation(created == INVALID_HANDLE_VALUE ? nullptr : created, &ReleaseActCtx);
    EXPECT_TRUE(activation) << "error " << error;
}

#pragma pack(push, 2)
struct GroupIconHeader { WORD reserved; WORD type; WORD count; };
struct GroupIconEntry {
    BYTE width; BYTE height; BYTE colorCount; BYTE reserved;
    WORD planes; WORD bitCount; DWORD bytesInRes; WORD id;
};
#pragma pack(pop)

TEST(ReleaseIcon, FirstIconGroupHoldsA32PixelImageThatWindowsDecodes) {
    const UniqueModule module = LoadPackerImage();
    ASSERT_TRUE(module);
    const std::string group = ResourceBytes(module.get(), kGroupIconType, 1);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader) + sizeof(GroupIconEntry)) << "no icon group 1";
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    const auto* entry = reinterpret_cast<const GroupIconEntry*>(group.data() + sizeof *header);
    EXPECT_EQ(header->type, 1);
    ASSERT_GE(header->count, 1);
    EXPECT_EQ(entry->width, 32);
    EXPECT_EQ(entry->height, 32);
    EXPECT_EQ(entry->bitCount, 32);

    std::string image = ResourceBytes(module.get(), kIconType, entry->id);
    ASSERT_EQ(image.size(), entry->bytesInRes);
    const UniqueIcon icon(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(image.data()), image.size(), TRUE,
                                                   0x00030000, 32, 32, LR_DEFAULTCOLOR),
                          &DestroyIcon);
    EXPECT_TRUE(icon) << "error " << GetLastError();
}

}  // namespace
