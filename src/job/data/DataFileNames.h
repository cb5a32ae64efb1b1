#pragma once
// Names in the data folder: its three files, the log and the copy's identity. The settings
// file's section and keys are named in its keys' table (settings/Settings.h). All are UTF-16,
// as every name the program hands to the system: they read the same whatever the system's
// code page.

inline constexpr wchar_t kSettingsFileName[] = L"压缩配置.ini";
inline constexpr wchar_t kCommentFileName[] = L"注释.txt";
inline constexpr wchar_t kArchiverFileName[] = L"Rar.exe";
inline constexpr wchar_t kLogFileName[] = L"日志.txt";
// The copy's identity for its Explorer entries, written only with 右键菜单=真.
inline constexpr wchar_t kMenuIdentityFileName[] = L"右键菜单标识.txt";
// The data folder's own name, beside the executable.
inline constexpr wchar_t kDataFolderName[] = L"data";
