#include "job/RunDir.h"

#include <string>

#include "text/PathText.h"

namespace {

// The executable's full path, or the empty text when the call fails.
Text ModulePath(ModuleFileNameCall moduleFileName) {
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD count = moduleFileName(nullptr, buffer.data(), size);
        if (count == 0) return {};
        if (count < size) return Text(buffer.data(), count);
        // A cut path fills the whole buffer (the answer is the buffer size, with
        // ERROR_INSUFFICIENT_BUFFER): try again with twice the room.
        if (size > MAXDWORD / 2) return {};
        buffer.resize(std::size_t{size} * 2);
    }
}

Text CurrentDirectory() {
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        const DWORD count = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
        if (count == 0) return {};
        // Too small a buffer gets the size needed, terminator included.
        if (count < buffer.size()) return Text(buffer.data(), count);
        buffer.resize(count);
    }
}

}  // namespace

Text RunDir(ModuleFileNameCall moduleFileName) {
    const Text executable = ModulePath(moduleFileName);
    if (!executable.Empty()) return BeforeLastBackslash(executable);
    return WithoutTrailingBackslash(CurrentDirectory());
}
