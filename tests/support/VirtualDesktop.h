#pragma once
// A desktop with a notification area for the tests of the progress icon: Wine shows one
// only on an X display, so these tests run with DISPLAY naming a virtual X server (Xvfb,
// which a ctest fixture starts), and programs start on a Wine desktop of their own on it,
// as a user's do on theirs.
#include <windows.h>

#include <string>
#include <vector>

#include "win/UniqueHandle.h"
#include "win/UniqueResource.h"

inline void CloseOwnDesktop(HDESK desktop) { CloseDesktop(desktop); }
using UniqueDesktop = UniqueResource<NullInvalidTraits<HDESK, CloseOwnDesktop>>;

class VirtualDesktop {
public:
    // Makes a desktop with a name of its own; Error() says what failed.
    VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Puts the calling thread on the desktop, so that the windows it makes are there; a
    // thread that has made a window already stays where it is (false).
    bool Enter() const;
    // Starts a program (full command line) in `folder` on the desktop, without waiting.
    UniqueProcessInformation Start(const std::wstring& commandLine, const std::wstring& folder) const;
    // The top-level windows of a class on the desktop that belong to the process `pid`.
    std::vector<HWND> Windows(const wchar_t* windowClass, DWORD pid) const;
    // The texts of the shell's tooltips on the desktop, one per tool: what pointing at a
    // notification-area icon shows, whether or not the pointer is there now.
    std::vector<std::wstring> ShellTooltips() const;

private:
    std::vector<HWND> TopLevelWindows() const;

    std::string error_;
    std::wstring name_;
    UniqueDesktop desktop_;
};
