#include "job/report/RunLog.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "job/files/FileExists.h"
#include "job/files/ReadFileBytes.h"
#include "job/files/WriteNewFile.h"
#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr DWORD kLongestWaitMs = 30000;
constexpr DWORD kRetryMs = 20;

// Unshared, so a second instance's open fails with a sharing violation until the holder
// closes it; deleted on that close, so nothing is left behind even when the holder is killed.
// While the delete is pending the open fails with access denied instead.
UniqueFileHandle TakeLock(const WideText& lockPath) {
    const DWORD start = GetTickCount();
    for (;;) {
        UniqueFileHandle lock(CreateFileW(WidePathForCall(lockPath).Data(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                          nullptr));
        if (lock) return lock;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) return lock;
        if (GetTickCount() - start > kLongestWaitMs) return lock;
        Sleep(kRetryMs);
    }
}

bool StartsWithMark(const Bytes& bytes) {
    return bytes.Size() >= sizeof kUtf8Mark && std::equal(std::begin(kUtf8Mark), std::end(kUtf8Mark), bytes.data.begin());
}

}  // namespace

Bytes LogWithLine(const Bytes& log, const Bytes& line, std::size_t limitBytes) {
    const auto end = log.data.end();
    auto kept = log.data.begin() + static_cast<std::ptrdiff_t>(StartsWithMark(log) ? sizeof kUtf8Mark : 0);
    // A last line an editor left without its line break gets one, so the new line stays apart.
    const bool open = kept != end && *(end - 1) != '\n';
    const auto size = [&] {
        const std::size_t old = static_cast<std::size_t>(end - kept);
        return sizeof kUtf8Mark + old + (old != 0 && open ? 2 : 0) + line.Size();
    };
    // Whole lines go from the front until the rest, the mark and the new line fit.
    while (kept != end && size() >= limitBytes) {
        const auto lineEnd = std::find(kept, end, std::uint8_t{'\n'});
        kept = lineEnd == end ? end : lineEnd + 1;
    }
    Bytes content{{std::begin(kUtf8Mark), std::end(kUtf8Mark)}};
    content.data.reserve(size());
    content.data.insert(content.data.end(), kept, end);
    if (kept != end && open) {
        content.data.push_back('\r');
        content.data.push_back('\n');
    }
    content.data.insert(content.data.end(), line.data.begin(), line.data.end());
    return content;
}

bool AppendToLog(const WideText& logPath, const Bytes& line, std::size_t limitBytes) {
    const UniqueFileHandle lock = TakeLock(logPath + WideText{L".lock"});
    if (!lock) return false;
    const std::optional<Bytes> log = ReadFileBytes(logPath);
    // A log that exists but cannot be read is left alone rather than replaced by one line.
    if (!log && FileExists(logPath)) return false;
    const Bytes content = LogWithLine(log.value_or(Bytes()), line, limitBytes);
    return ReplaceWholeFile(logPath, content.data);
}
