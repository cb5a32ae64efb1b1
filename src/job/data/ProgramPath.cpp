#include "job/data/ProgramPath.h"

#include <string>

#include "text/PathText.h"
#include "win/GrowingBuffer.h"

namespace {

// Too small a buffer gets the size needed, terminator included.
WideText CurrentFolder() {
    const auto path = FillGrowingBuffer<wchar_t>(MAX_PATH, [](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD count = GetCurrentDirectoryW(static_cast<DWORD>(size), buffer);
        return count == 0 ? kBufferFailed : std::size_t{count};
    });
    return path ? WideText{*path} : WideText();
}

}  // namespace

// A cut path fills the whole buffer (the answer is the buffer size, with
// ERROR_INSUFFICIENT_BUFFER).
WideText ProgramPath(ModuleFileNameCall moduleFileName) {
    const auto path = FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD count = moduleFileName(nullptr, buffer, static_cast<DWORD>(size));
        return count == 0 ? kBufferFailed : std::size_t{count};
    });
    return path ? WideText{*path} : WideText();
}

WideText ProgramFolder(const WideText& program) {
    if (!program.Empty()) return BeforeLastBackslash(program);
    return WithoutTrailingBackslash(CurrentFolder());
}
