// Times the check that an archive is whole (IsWholeArchive), with the product's code inside
// Wine, as packer.exe makes it after the archiver ends and before the archive gets its name.
//   archive-check.exe <password or -> <rounds> <part> [part...]
// Prints, per round, the check's wall time and its process's processor time in seconds, and
// once the blocks of the parts and the time of one key derivation alone.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "job/publish/ArchiveWalk.h"
#include "job/publish/HeaderKey.h"
#include "job/publish/WholeArchive.h"

namespace {

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double ProcessorSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](const FILETIME& t) { return (std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: archive-check.exe <password or -> <rounds> <part> [part...]\n");
        return 2;
    }
    const std::wstring given = argv[1];
    const WideText password{given == L"-" ? std::wstring() : given};
    const int rounds = _wtoi(argv[2]);
    std::vector<WideText> parts;
    for (int i = 3; i < argc; ++i) parts.push_back(WideText{argv[i]});

    std::uint64_t blocks = 0;
    HeaderKey key;
    const Bytes passwordBytes = password.units.empty() ? Bytes{} : ArchiverPasswordBytes(password);
    for (const WideText& part : parts)
        WalkArchive(part, passwordBytes, key, [&](const BlockPlace&) { ++blocks; });
    std::printf("blocks %llu\n", static_cast<unsigned long long>(blocks));
    if (!password.units.empty()) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        HeaderKey fresh;
        DeriveHeaderKey(fresh, passwordBytes, key.salt, key.log2Count);
        QueryPerformanceCounter(&end);
        std::printf("derivation %.4f\n", Seconds(start, end));
    }
    bool whole = true;
    for (int round = 0; round < rounds; ++round) {
        LARGE_INTEGER start, end;
        const double processorBefore = ProcessorSeconds();
        QueryPerformanceCounter(&start);
        whole = IsWholeArchive(parts, password) && whole;
        QueryPerformanceCounter(&end);
        std::printf("round %d wall %.4f processor %.4f\n", round + 1, Seconds(start, end),
                    ProcessorSeconds() - processorBefore);
    }
    std::printf("whole %s\n", whole ? "yes" : "no");
    return whole ? 0 : 1;
}
