#include "TestChild.h"

#include "support/Process.h"

WideText TestChild(const std::vector<const wchar_t*>& args) {
    std::wstring line = BuildPath(L"tools\\testchild\\testchild.exe").units;
    for (const wchar_t* arg : args) line += std::wstring(L" ") + arg;
    return WideText{line + L" sleep:50"};
}

std::string FillPattern(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

std::string LinePattern(std::size_t count, std::size_t bytes) {
    const std::string line = FillPattern(bytes - 1) + "\n";
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all += line;
    return all;
}
