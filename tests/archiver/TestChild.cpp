#include "TestChild.h"

#include "support/Gbk.h"
#include "support/Process.h"

WideText TestChild(const std::vector<const char*>& args) {
    std::string line = BuildPath("tools\\testchild\\testchild.exe").Bytes();
    for (const char* arg : args) line += std::string(" ") + arg;
    return AsWide(Text(line + " sleep:50"));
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
