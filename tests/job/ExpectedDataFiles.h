#pragma once
// The data folder's files as the program must write them, spelled out byte by byte here
// rather than taken from the code under test.
#include <string>

#include "support/Files.h"
#include "support/Gbk.h"
#include "text/Text.h"

// "[初始化]\r\n密码=" <password> "\r\n文件名带密码=真": 36 bytes, no line break at the end.
// PACKER_DEFAULT_PASSWORD_HEX is the build's default password, "33 38 77 66" for 38wf.
inline std::string DefaultSettingsHex() {
    return std::string("5B B3 F5 CA BC BB AF 5D 0D 0A C3 DC C2 EB 3D ") + PACKER_DEFAULT_PASSWORD_HEX +
           " 0D 0A CE C4 BC FE C3 FB B4 F8 C3 DC C2 EB 3D D5 E6";
}
// 注释 in UTF-8, no byte-order mark, no terminator.
inline constexpr char kDefaultCommentHex[] = "E6 B3 A8 E9 87 8A";

// "33 38 77 66" to the bytes "38wf".
inline Bytes BytesOfHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 3)
        bytes.data.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    return bytes;
}

// The build's default password, four visible ASCII characters.
inline std::wstring DefaultPassword() {
    const Bytes bytes = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);
    return std::wstring(bytes.data.begin(), bytes.data.end());
}

inline WideText SettingsName() { return WideText(L"压缩配置.ini"); }
inline WideText CommentName() { return WideText(L"注释.txt"); }
inline WideText ArchiverName() { return WideText(L"Rar.exe"); }
// ListFolder's answer for a complete data folder.
inline std::wstring CompleteListing() {
    return Listing({ArchiverName().units, SettingsName().units, CommentName().units});
}
