#include "archiver/InterpreterLine.h"

Text ProtectForInterpreter(const Text& command) {
    std::string line;
    line.reserve(command.Size() + 2);
    // "%" (0x25) is never the trail byte of a GBK character, so a byte scan is exact.
    for (char c : command.Bytes()) {
        if (c == '%')
            line += "%%cd:~,%";
        else
            line += c;
    }
    if (!line.empty() && line.front() == '"') line = "\"" + line + "\"";
    return Text(std::move(line));
}
