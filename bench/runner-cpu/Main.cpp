// What RunConsoleCommand costs while its command runs: runs the test child through cmd.exe,
// as the item packing runs the archiver, and sets this process's processor time
// (GetProcessTimes, user + kernel) during the call against the wall time of the call.
//   runner-cpu.exe <read-pause-ms>|built gather|discard|watched <test child arguments>...
// "built" is the runner's own pause after a read that emptied the pipe; 0 reads again at
// once. "discard" runs without gathering, as the item packing does. "watched" runs it as the
// item packing runs the archiver (RunArchiver, with the runner's own pause), the disk watched
// as while packing: the folder of this program as the archive's, with volumes looked for. The
// child "sleep:10000" writes nothing for 10 s; "lines:N:BYTES:MS" writes a line at a time.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "archiver/Interpreter.h"
#include "archiver/RunArchiver.h"
#include "archiver/RunConsoleCommand.h"
#include "job/publish/DiskLooks.h"
#include "job/publish/DiskSpace.h"

namespace {

double Seconds(const FILETIME& time) {  // FILETIME counts 100 ns
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<double>(ticks) / 1e7;
}

struct ProcessorTime {
    double user = 0;
    double kernel = 0;
};

ProcessorTime OwnProcessorTime() {
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return {Seconds(user), Seconds(kernel)};
}

double WallSeconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The test child of the same build: this program is <build>\bench\runner-cpu\runner-cpu.exe,
// the child <build>\tools\testchild\testchild.exe.
std::string ChildPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string build(path);
    for (int level = 0; level < 3; ++level) build.resize(build.rfind('\\'));
    return build + "\\tools\\testchild\\testchild.exe";
}

// This program's folder, with a trailing backslash.
std::wstring OwnFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.rfind(L'\\') + 1);
    return folder;
}

// The child run as the archiver is, the disk looked at; the looks it took.
std::size_t RunWatched(const WideText& command) {
    const WideText folder{OwnFolder()};
    const DiskPlace place{folder, folder + WideText{L"~packer-0-0.rar"}, true};
    DiskUse seen{.needed = ArchiveNeeds(0, 0), .lastLookMs = GetTickCount64()};
    std::size_t looks = 0;
    ArchiverWatch watch;
    // RUNNER_LOOK_MS=50 looks as the packing did before its looks adapted to the free space.
    const char* fixed = std::getenv("RUNNER_LOOK_MS");
    const std::uint32_t fixedMs = fixed ? static_cast<std::uint32_t>(std::atoi(fixed)) : 0;
    watch.look = [&] {
        ++looks;
        const std::uint32_t next = LookAtTheDisk(seen, place);
        return fixedMs != 0 ? fixedMs : next;
    };
    RunArchiver(command, watch);
    return looks;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: runner-cpu <read-pause-ms>|built gather|discard <test child arguments>...\n");
        return 2;
    }
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    if (std::strcmp(argv[1], "built") != 0) settings.readPauseMs = static_cast<std::uint32_t>(std::atoi(argv[1]));
    settings.gather = std::strcmp(argv[2], "discard") != 0;
    std::string line = ChildPath();
    for (int i = 3; i < argc; ++i) line += std::string(" ") + argv[i];
    const WideText command{std::wstring(line.begin(), line.end())};  // an ASCII path and arguments

    // The item packing's handler reads the named files (and, watched, the percentage) from each
    // chunk; this one only counts them, so what is measured is the runner's own cost.
    std::size_t chunks = 0;
    std::size_t bytes = 0;
    const auto count = [&](const Bytes& chunk) {
        ++chunks;
        bytes += chunk.Size();
        return 0;
    };

    const bool watched = std::strcmp(argv[2], "watched") == 0;
    const ProcessorTime before = OwnProcessorTime();
    const double start = WallSeconds();
    std::size_t looks = 0;
    ConsoleRun run;
    if (watched) looks = RunWatched(command);
    else run = RunConsoleCommandWith(settings, command, count, 1);
    const double wall = WallSeconds() - start;
    const ProcessorTime after = OwnProcessorTime();

    const double user = after.user - before.user;
    const double kernel = after.kernel - before.kernel;
    if (watched) {
        std::printf("watched: %zu disk looks (%.2f a second), wall %.3f s, processor %.3f s (user %.3f, kernel %.3f), "
                    "share %.2f %%\n",
                    looks, static_cast<double>(looks) / wall, wall, user + kernel, user, kernel,
                    100.0 * (user + kernel) / wall);
        return 0;
    }
    std::printf("pause %u ms, %s: %zu bytes in %zu chunks, %zu kept, wall %.3f s, "
                "processor %.3f s (user %.3f, kernel %.3f), share %.2f %%\n",
                settings.readPauseMs, settings.gather ? "gather" : "discard", bytes, chunks,
                run.output.Size(), wall, user + kernel, user, kernel, 100.0 * (user + kernel) / wall);
    return 0;
}
