#pragma once
// Names in the data folder, all in code page 936: its three files, and the section, keys
// and yes-value of the settings file.

inline constexpr char kSettingsFileName[] = "\xD1\xB9\xCB\xF5\xC5\xE4\xD6\xC3.ini";  // 压缩配置.ini
inline constexpr char kCommentFileName[] = "\xD7\xA2\xCA\xCD.txt";                      // 注释.txt
inline constexpr char kArchiverFileName[] = "Rar.exe";

inline constexpr char kSettingsSection[] = "\xB3\xF5\xCA\xBC\xBB\xAF";                          // 初始化
inline constexpr char kPasswordKey[] = "\xC3\xDC\xC2\xEB";                                      // 密码
inline constexpr char kNameShowsPasswordKey[] = "\xCE\xC4\xBC\xFE\xC3\xFB\xB4\xF8\xC3\xDC\xC2\xEB";  // 文件名带密码
inline constexpr char kSettingYes[] = "\xD5\xE6";                                                // 真
