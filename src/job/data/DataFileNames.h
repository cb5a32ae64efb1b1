#pragma once
// Names in the data folder, all in code page 936: its three files, the log and the copy's
// identity, and what the default settings file is written with: its section, its two keys
// and 真. The keys' table (settings/Settings.h) reads these two keys with the others.

inline constexpr char kSettingsFileName[] = "\xD1\xB9\xCB\xF5\xC5\xE4\xD6\xC3.ini";  // 压缩配置.ini
inline constexpr char kCommentFileName[] = "\xD7\xA2\xCA\xCD.txt";                      // 注释.txt
inline constexpr char kArchiverFileName[] = "Rar.exe";
inline constexpr char kLogFileName[] = "\xC8\xD5\xD6\xBE.txt";                          // 日志.txt
// The copy's identity for its Explorer entries, written only with 右键菜单=真.
inline constexpr char kMenuIdentityFileName[] = "\xD3\xD2\xBC\xFC\xB2\xCB\xB5\xA5\xB1\xEA\xCA\xB6.txt";  // 右键菜单标识.txt
// The data folder's own name, beside the executable.
inline constexpr char kDataFolderName[] = "data";

inline constexpr char kSettingsSection[] = "\xB3\xF5\xCA\xBC\xBB\xAF";                          // 初始化
inline constexpr char kPasswordKey[] = "\xC3\xDC\xC2\xEB";                                      // 密码
inline constexpr char kNameShowsPasswordKey[] = "\xCE\xC4\xBC\xFE\xC3\xFB\xB4\xF8\xC3\xDC\xC2\xEB";  // 文件名带密码
inline constexpr char kSettingYes[] = "\xD5\xE6";                                                // 真
