// A recording stand-in for Rar.exe: tests put it where the program expects the archiver
// and compare what it received with what was meant. Beside itself it writes
//   recorded-args.bin     each argument (program path excluded) split by Rar.exe's own
//                         rules, as UTF-8 followed by one NUL byte;
//   recorded-cmdline.txt  the raw command line as UTF-8;
//   recorded-comment.bin  the bytes of the comment file it was given (-z<file>), if any;
// and exits 0 (1 when it could not write them).
// A test can make it end like an archiver that failed or warned: when recorder-exit.txt
// lies beside it, its first number is the exit code, and a line "write" makes it first
// write a small whole archive (RecordedArchive.h, its headers encrypted with the -hp password
// it was given) where it was told to write the archive (the first argument after the command
// that is no switch); "cut <n>" writes it without its last n bytes, as an archiver cut short
// leaves a partial archive; "ended" writes the archive's headers into its file's data area
// and then waits two minutes for a test to end it from outside. A line
// "volumes <n>" makes it write n volumes of that archive instead, named as the archiver
// names them: "x.rar" gives "x.part1.rar" ... (two digits from ten volumes on); a line
// "recovery <m>" then adds m recovery volumes "x.part1.rev" ..., numbered with at least the
// volumes' digits, as the archiver's -rv writes them after the volumes. A line
// "fill" makes it write the archive until the file system refuses more, as an archiver on a
// disk that fills up; "fill <bytes>" writes volumes of that size until then. It writes a
// block every few milliseconds, as an archiver that compresses what it writes does, so a
// program looking at the disk meanwhile sees it fill. What it wrote stays, unless a line
// "delete" makes it remove the file it was writing when the disk filled, as the Windows
// archiver does before it ends with 12.
// When recorder-output.bin lies beside it, its bytes are written to standard output first,
// as they are: the archiver's messages in whichever language and code page a test gives them.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "rarrecorder/RecordedArchive.h"
#include "rarargs/SplitRarCommandLine.h"
#include "unixrun/Utf8.h"
#include "unixrun/WholeFile.h"
#include "win/GrowingBuffer.h"
#include "win/UniqueHandle.h"

namespace {
std::wstring OwnFolder() {
    const auto path = FillGrowingBuffer<wchar_t>(MAX_PATH, [](wchar_t* buffer, std::size_t size) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(size));
        return length == 0 ? kBufferFailed : std::size_t{length};
    });
    if (!path) return {};
    const std::size_t slash = path->find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path->substr(0, slash);
}

// The archive argument: after the command, the first item that is not a switch.
std::wstring ArchiveArgument(const std::vector<std::wstring>& items) {
    for (std::size_t i = 2; i < items.size(); ++i)
        if (items[i].empty() || items[i][0] != L'-') return items[i];
    return {};
}

// The password of -hp (or -HP), empty without one.
std::wstring PasswordArgument(const std::vector<std::wstring>& items) {
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].size() >= 3 && items[i][0] == L'-' && (items[i][1] | 0x20) == L'h' && (items[i][2] | 0x20) == L'p')
            return items[i].substr(3);
    return {};
}

constexpr DWORD kBlockPaceMs = 20;

// Writes until a write is refused or cut short: the disk is full. Answers the file it was
// writing then.
std::wstring FillUntilFull(const std::wstring& archive, unsigned long volumeBytes) {
    const std::string block(16 * 1024, 'x');
    const std::wstring stem = archive.substr(0, archive.size() - 4);
    for (unsigned n = 1;; ++n) {
        const std::wstring name = volumeBytes ? stem + L".part" + std::to_wstring(n) + L".rar" : archive;
        const UniqueFileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        if (!file) return name;
        for (unsigned long size = 0; volumeBytes == 0 || size < volumeBytes; size += block.size()) {
            DWORD written = 0;
            if (!WriteFile(file.get(), block.data(), static_cast<DWORD>(block.size()), &written, nullptr) ||
                written != block.size())
                return name;
            Sleep(kBlockPaceMs);
        }
    }
}

}  // namespace

int main() {
    const std::wstring commandLine = GetCommandLineW();
    const std::vector<std::wstring> items = SplitRarCommandLine(commandLine);
    std::string arguments;
    for (std::size_t i = 1; i < items.size(); ++i) {
        arguments += Utf8FromWide(items[i]);
        arguments += '\0';
    }
    const std::wstring folder = OwnFolder();
    if (folder.empty()) return 1;
    // Instances run at once all record into one folder: a write that meets another's open
    // file waits its turn rather than fail the run.
    const auto record = [&](const std::wstring& name, const std::string& bytes) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (WriteWholeFile(folder + name, bytes)) return true;
            if (GetLastError() != ERROR_SHARING_VIOLATION) return false;
            Sleep(10);
        }
        return false;
    };
    const bool recorded =
        record(L"\\recorded-args.bin", arguments) && record(L"\\recorded-cmdline.txt", Utf8FromWide(commandLine));
    if (!recorded) return 1;
    // The comment file is the program's temporary copy, gone after the run.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].size() > 2 && items[i][0] == L'-' && (items[i][1] == L'z' || items[i][1] == L'Z'))
            if (const std::optional<std::string> comment = ReadWholeFile(items[i].substr(2)))
                if (!record(L"\\recorded-comment.bin", *comment)) return 1;

    if (const std::optional<std::string> output = ReadWholeFile(folder + L"\\recorder-output.bin")) {
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), output->data(), static_cast<DWORD>(output->size()), &written,
                  nullptr);
    }
    const std::optional<std::string> script = ReadWholeFile(folder + L"\\recorder-exit.txt");
    if (!script) return 0;
    const std::wstring archive = ArchiveArgument(items);
    const std::wstring password = PasswordArgument(items);
    const std::size_t volumesLine = script->find("volumes ");
    const std::size_t fillLine = script->find("fill");
    if (fillLine != std::string::npos && archive.size() > 4) {
        const std::wstring full = FillUntilFull(archive, std::strtoul(script->c_str() + fillLine + 4, nullptr, 10));
        if (script->find("delete") != std::string::npos) DeleteFileW(full.c_str());
    } else if (volumesLine != std::string::npos && archive.size() > 4) {
        const int count = std::atoi(script->c_str() + volumesLine + 8);
        const std::wstring stem = archive.substr(0, archive.size() - 4);
        for (int n = 1; n <= count; ++n) {
            const std::wstring number = (count >= 10 && n < 10 ? L"0" : L"") + std::to_wstring(n);
            WriteWholeFile(stem + L".part" + number + L".rar", RecordedArchive(password, n, count));
        }
        const std::size_t recoveryLine = script->find("recovery ");
        const int recovery = recoveryLine == std::string::npos ? 0 : std::atoi(script->c_str() + recoveryLine + 9);
        for (int n = 1; n <= recovery; ++n) {
            const std::wstring number = (count >= 10 && n < 10 ? L"0" : L"") + std::to_wstring(n);
            WriteWholeFile(stem + L".part" + number + L".rev", "Rar!\x1aRev recovery " + std::to_string(n));
        }
    } else if (script->find("ended") != std::string::npos && !archive.empty()) {
        WriteWholeFile(archive, StartOfRecordedArchive(password));
        Sleep(120000);
    } else if (const std::size_t cutLine = script->find("cut "); cutLine != std::string::npos && !archive.empty()) {
        const std::string whole = RecordedArchive(password, 1, 0);
        const std::size_t dropped = std::strtoul(script->c_str() + cutLine + 4, nullptr, 10);
        WriteWholeFile(archive, whole.substr(0, whole.size() - std::min(dropped, whole.size())));
    } else if (script->find("write") != std::string::npos && !archive.empty()) {
        WriteWholeFile(archive, RecordedArchive(password, 1, 0));
    }
    return std::atoi(script->c_str());
}
