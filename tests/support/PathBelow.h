#pragma once
// A path below a folder, as tests write it: folder / L"报告" / L"数据.txt".
#include <string>
#include <string_view>

#include "text/Text.h"

// folder, a backslash, name.
inline WideText operator/(const WideText& folder, std::wstring_view name) {
    return WideText{folder.units + L"\\" + std::wstring(name)};
}
