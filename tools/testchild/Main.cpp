// A console program that writes, sleeps and exits as its arguments say, so the console
// command runner can be tried on output of a known shape. Arguments run in order:
//   fill:N    N bytes 'a'..'z' repeating, byte i being 'a' + i % 26
//   hex:HH..  the given bytes, zero bytes and double-byte characters included
//   pid       the process id in decimal and "\n", so a caller can look at this process
//   to:out    following bytes go to standard output (the default)
//   to:err    following bytes go to standard error
//   sleep:MS  waits MS milliseconds
//   lines:N:BYTES:MS  N lines of BYTES bytes each (BYTES - 1 bytes of fill and "\n"), each in
//             a write of its own and followed by a wait of MS milliseconds (none for 0), as an
//             archiver writes a line for every file it packs
//   exit:N    ends with exit code N (otherwise 0)
// Bytes gathered between a switch of stream, a sleep and the end go out in one write,
// so a reader finds them in the pipe all at once and its chunk borders are predictable.
// No arguments: no output at all.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Output {
    HANDLE stream = GetStdHandle(STD_OUTPUT_HANDLE);
    std::string pending;

    void Flush() {
        if (pending.empty()) return;
        DWORD written = 0;
        WriteFile(stream, pending.data(), static_cast<DWORD>(pending.size()), &written, nullptr);
        pending.clear();
    }
};

bool StartsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

unsigned long Number(const char* text) { return std::strtoul(text, nullptr, 10); }

// The numbers of "N:BYTES:MS", in order; a missing one is 0.
void Numbers(const char* text, unsigned long (&numbers)[3]) {
    for (unsigned long& number : numbers) {
        char* end = nullptr;
        number = std::strtoul(text, &end, 10);
        text = *end == ':' ? end + 1 : end;
    }
}

std::string FromHex(const char* hex) {
    std::string bytes;
    for (std::size_t i = 0; hex[i] && hex[i + 1]; i += 2) {
        const char pair[3] = {hex[i], hex[i + 1], '\0'};
        bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    Output output;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (StartsWith(arg, "fill:")) {
            const unsigned long count = Number(arg + 5);
            for (unsigned long k = 0; k < count; ++k) output.pending += static_cast<char>('a' + k % 26);
        } else if (StartsWith(arg, "hex:")) {
            output.pending += FromHex(arg + 4);
        } else if (std::strcmp(arg, "pid") == 0) {
            output.pending += std::to_string(GetCurrentProcessId()) + "\n";
        } else if (StartsWith(arg, "to:")) {
            output.Flush();
            const bool toError = std::strcmp(arg + 3, "err") == 0;
            output.stream = GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        } else if (StartsWith(arg, "sleep:")) {
            output.Flush();
            Sleep(Number(arg + 6));
        } else if (StartsWith(arg, "lines:")) {
            unsigned long numbers[3];
            Numbers(arg + 6, numbers);
            const auto [count, bytes, pauseMs] = numbers;
            std::string line;
            for (unsigned long k = 0; k + 1 < bytes; ++k) line += static_cast<char>('a' + k % 26);
            if (bytes != 0) line += '\n';
            output.Flush();
            for (unsigned long k = 0; k < count; ++k) {
                output.pending = line;
                output.Flush();
                if (pauseMs != 0) Sleep(pauseMs);
            }
        } else if (StartsWith(arg, "exit:")) {
            output.Flush();
            return static_cast<int>(Number(arg + 5));
        }
    }
    output.Flush();
    return 0;
}
