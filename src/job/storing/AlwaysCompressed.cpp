#include "job/storing/AlwaysCompressed.h"

#include <algorithm>
#include <array>

namespace {

// Sorted, for a binary search. "ts" is not here: it names TypeScript sources as often as
// video streams, and the samples tell them apart.
constexpr auto kCompressedFormats = std::to_array<std::wstring_view>({
    L"3g2",  L"3gp",  L"7z",   L"aac",  L"ace",  L"apk",  L"arj",  L"avi",  L"avif", L"bz2",
    L"cab",  L"f4v",  L"flac", L"flv",  L"gif",  L"gz",   L"heic", L"heif", L"ipa",  L"jpeg",
    L"jpg",  L"jxl",  L"lha",  L"lz",   L"lz4",  L"lzh",  L"lzma", L"m2ts", L"m4a",  L"m4v",
    L"mkv",  L"mov",  L"mp3",  L"mp4",  L"mts",  L"oga",  L"ogg",  L"opus", L"png",  L"rar",
    L"rm",   L"rmvb", L"taz",  L"tbz2", L"tgz",  L"txz",  L"tzst", L"webm", L"webp", L"wma",
    L"wmv",  L"xz",   L"z",    L"zip",  L"zipx", L"zst",  L"ape",  L"wv",
});

constexpr auto Sorted() {
    auto sorted = kCompressedFormats;
    std::ranges::sort(sorted);
    return sorted;
}
constexpr auto kSorted = Sorted();

}  // namespace

bool IsAlwaysCompressed(std::wstring_view lowerExtension) {
    return std::ranges::binary_search(kSorted, lowerExtension);
}
