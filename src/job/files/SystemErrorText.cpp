#include "job/files/SystemErrorText.h"

#include <windows.h>

#include "text/Blank.h"

WideText SystemErrorText(unsigned long error) {
    wchar_t buffer[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    std::wstring_view text(buffer, length);
    while (!text.empty() && (IsIniBlank(text.back()) || text.back() == L'\r' || text.back() == L'\n')) text.remove_suffix(1);
    return WideText{std::wstring(text)};
}
