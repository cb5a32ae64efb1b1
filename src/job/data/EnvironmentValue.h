#pragma once
#include <string>

// A value of the environment as the process holds it; empty when it is not set or empty.
// Windows puts the user's folders there for every process (APPDATA, LOCALAPPDATA,
// ProgramFiles), and a caller can point a run at folders of its own.
std::wstring EnvironmentValue(const wchar_t* name);
