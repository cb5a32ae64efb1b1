#include "job/data/RunDir.h"

#include <string>

#include "text/PathText.h"
#include "win/GrowingBuffer.h"

namespace {

// The executable's full path, or the empty text when the call fails. A cut path fills the
// whole buffer (the answer is the buffer size, with ERROR_INSUFFICIENT_BUFFER).
WideText ModulePath(ModuleFileNameCall moduleFileName) {
    const auto path = FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD count = moduleFileName(nullptr, buffer, static_cast<DWORD>(size));
        return count == 0 ? kBufferFailed : std::size_t{count};
    });
    return path ? WideText{*path} : WideText();
}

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

WideText RunDir(ModuleFileNameCall moduleFileName) {
    const WideText executable = ModulePath(moduleFileName);
    if (!executable.Empty()) return BeforeLastBackslash(executable);
    return WithoutTrailingBackslash(CurrentFolder());
}

WideText ProgramPath() { return ModulePath(GetModuleFileNameW); }
