// Test-only child: writes what GetArguments gave it into arguments.txt in its current
// folder: the count on the first line, then one line per entry with its bytes in hex.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/Gbk.h"
#include "text/Arguments.h"

int main() {
    std::vector<WideText> list{WideText{L"left over"}};
    const int count = GetArguments(list);
    std::string report = std::to_string(count) + "\n";
    for (const WideText& entry : list)
    {
        const auto* first = reinterpret_cast<const std::uint8_t*>(entry.units.data());
        report += Hex(Bytes{{first, first + entry.ByteCount()}}) + "\n";
    }
    std::FILE* file = std::fopen("arguments.txt", "wb");
    if (!file) return 1;
    const bool written = std::fwrite(report.data(), 1, report.size(), file) == report.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
