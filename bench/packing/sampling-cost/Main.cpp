// What packer.exe does to the item before the archiver starts, timed inside a fresh process
// with the product's code: the one walk of the item (which also looks for a folder looping
// back above itself) and the decision which files to store (the samples read and compressed).
// Usage: sampling-cost.exe <item>
// Prints one line: walk_s=... walk_cpu_s=... entries=N wall_s=... cpu_s=... stored=<the
// entries, ";" between them>: first the walk alone (as with 压缩方式=存储, where nothing is
// judged), then the whole decision.
#include <windows.h>

#include <cstdio>

#include "../OwnTimes.h"
#include <string>

#include "job/storing/StoredFiles.h"

namespace {

std::string Utf8(const std::wstring& wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sampling-cost.exe <item>\n");
        return 2;
    }
    const double walkProcessorBefore = OwnProcessorSeconds();
    const double walkStart = WallSeconds();
    DecideStoredFiles({WideText{argv[1]}}, false);
    const double walkWall = WallSeconds() - walkStart;
    const double walkProcessor = OwnProcessorSeconds() - walkProcessorBefore;
    const double processorBefore = OwnProcessorSeconds();
    const double start = WallSeconds();
    const std::vector<StoredEntry> entries = DecideStoredFiles({WideText{argv[1]}}).stored;
    const double wall = WallSeconds() - start;
    const double processor = OwnProcessorSeconds() - processorBefore;
    std::wstring stored;
    for (const StoredEntry& entry : entries) stored += (stored.empty() ? L"" : L";") + entry.mask.units;
    std::printf("walk_s=%.6f walk_cpu_s=%.3f entries=%zu wall_s=%.6f cpu_s=%.3f stored=%s\n", walkWall, walkProcessor,
                entries.size(), wall, processor, Utf8(stored).c_str());
    return 0;
}
