#pragma once
// Owners of kernel handles. Files answer INVALID_HANDLE_VALUE on failure, processes,
// threads, pipes and events answer null; neither value is ever closed.
#include <windows.h>

#include "win/UniqueResource.h"

struct KernelHandleTraits {
    using Type = HANDLE;
    static bool IsValid(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void Release(HANDLE handle) { CloseHandle(handle); }
};
struct NullHandleTraits : KernelHandleTraits {
    static HANDLE Invalid() { return nullptr; }
};
struct FileHandleTraits : KernelHandleTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
};

using UniqueHandle = UniqueResource<NullHandleTraits>;      // processes, threads, pipes, events
using UniqueFileHandle = UniqueResource<FileHandleTraits>;  // CreateFile results

// PROCESS_INFORMATION owns two handles; both are closed together.
struct UniqueProcessInformation {
    UniqueHandle process;
    UniqueHandle thread;
    DWORD processId = 0;
    DWORD threadId = 0;

    void Adopt(const PROCESS_INFORMATION& info) {
        process.reset(info.hProcess);
        thread.reset(info.hThread);
        processId = info.dwProcessId;
        threadId = info.dwThreadId;
    }
};
