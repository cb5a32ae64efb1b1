#include "job/files/SystemErrorText.h"

#include <windows.h>

#include <iterator>
#include <string_view>

WideText SystemErrorText(unsigned long error) {
    wchar_t buffer[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
    std::wstring_view text(buffer, length);
    // The system ends its words with a line end, some with a blank before it.
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\r' || text.back() == L'\n')) text.remove_suffix(1);
    return WideText{std::wstring(text)};
}
