#include "support/PackerFolder.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "win/UniqueHandle.h"

PackerFolder::PackerFolder(const Text& folder, DataFolder data, PackerBuild build)
    : program_(folder + Text("\\packer.exe")), data_(folder + Text("\\data")) {
    const Text built = BuildPath(build == PackerBuild::CarriesArchiver ? "packer.exe" : "without-archiver\\packer.exe");
    ready_ = (PathExists(folder) || MakeFolder(folder)) && CopyFileA(built.CStr(), program_.CStr(), FALSE) &&
             (data == DataFolder::Missing || MakeFolder(data_));
}

bool PackerFolder::WriteSettings(const Text& password, const Text& nameShowsPassword, const Text& moreLines) const {
    Text text = Gbk(u8"[初始化]\r\n密码=") + password + Gbk(u8"\r\n文件名带密码=") + nameShowsPassword;
    if (!moreLines.Empty()) text += Text("\r\n") + moreLines;
    return WriteWholeFile(data_ + Gbk(u8"\\压缩配置.ini"), text.Bytes());
}

bool PackerFolder::WriteSettingsFile(const std::string& bytes) const {
    return WriteWholeFile(data_ + Gbk(u8"\\压缩配置.ini"), bytes);
}

bool PackerFolder::WriteComment(const std::string& bytes) const {
    return WriteWholeFile(data_ + Gbk(u8"\\注释.txt"), bytes);
}

bool PackerFolder::PlaceRecorder() const { return ::PlaceRecorder(data_); }

bool PackerFolder::SetRecorderExit(unsigned exitCode, bool write) const {
    return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), std::to_string(exitCode) + (write ? "\nwrite\n" : "\n"));
}

bool PackerFolder::SetRecorderCut(unsigned exitCode, unsigned dropped) const {
    return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), std::to_string(exitCode) + "\ncut " + std::to_string(dropped) + "\n");
}

bool PackerFolder::SetRecorderEnded() const {
    return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), "0\nended\n");
}

bool PackerFolder::SetRecorderVolumes(unsigned exitCode, unsigned volumes, unsigned recovery) const {
    return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), std::to_string(exitCode) + "\nvolumes " +
                                                                std::to_string(volumes) + "\nrecovery " +
                                                                std::to_string(recovery) + "\n");
}

bool PackerFolder::SetRecorderFill(unsigned exitCode, unsigned volumeBytes, bool removes) const {
    return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), std::to_string(exitCode) + "\nfill " +
                                                                std::to_string(volumeBytes) + "\n" +
                                                                (removes ? "delete\n" : ""));
}

std::optional<std::string> PackerFolder::Log() const { return ReadWholeFile(data_ + Gbk(u8"\\日志.txt")); }

long PackerFolder::Run(const std::vector<Text>& arguments, const Text& currentFolder) const {
    Text line = Text("\"") + program_ + Text("\"");
    for (const Text& argument : arguments) line += Text(" \"") + argument + Text("\"");
    return RunAndWait(line, currentFolder);
}

long PackerFolder::RunWide(const std::vector<std::wstring>& arguments, const std::wstring& currentFolder) const {
    std::wstring line = L"\"" + WideOfGbk(program_) + L"\"";
    for (const std::wstring& argument : arguments) line += L" \"" + argument + L"\"";
    return RunAndWaitWide(line, currentFolder);
}

LogLines ReadLog(const std::optional<std::string>& log) {
    LogLines read;
    if (!log || log->substr(0, 3) != "\xEF\xBB\xBF") return read;
    for (std::size_t start = 3; start < log->size();) {
        std::size_t end = log->find("\r\n", start);
        if (end == std::string::npos) end = log->size();
        const std::string line = log->substr(start, end - start);
        read.timed = read.timed && line.size() > 20 && line[4] == '-' && line[10] == ' ' && line[19] == '\t';
        read.lines.push_back(line.substr(std::min<std::size_t>(20, line.size())));
        start = end + 2;
    }
    return read;
}

std::string LastOutcome(const std::optional<std::string>& log) {
    const std::vector<std::string> lines = ReadLog(log).lines;
    if (lines.empty()) return "(no log line)";
    const std::string& line = lines.back();
    // After the time: the item, the archive, the outcome.
    const std::size_t archive = line.find('\t');
    const std::size_t outcome = archive == std::string::npos ? archive : line.find('\t', archive + 1);
    if (outcome == std::string::npos) return "(no outcome in: " + line + ")";
    return line.substr(outcome + 1, line.find('\t', outcome + 1) - outcome - 1);
}

std::string PrivateProfileValue(const Text& settingsFile, const char8_t* key) {
    char value[1024] = {};
    GetPrivateProfileStringA(Gbk(u8"初始化").CStr(), Gbk(key).CStr(), "", value, sizeof value, settingsFile.CStr());
    return value;
}

std::vector<std::wstring> ListFolderWide(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<long> RunTogether(const Text& commandLine, const Text& currentFolder, unsigned count, unsigned timeoutMs) {
    std::vector<UniqueProcessInformation> processes(count);
    std::vector<bool> started(count, false);
    for (unsigned i = 0; i < count; ++i) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        std::string line = commandLine.Bytes();
        started[i] = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                    currentFolder.Empty() ? nullptr : currentFolder.CStr(), &startup, &info) != 0;
        if (started[i])
            processes[i].Adopt(info);
        else
            std::fprintf(stderr, "CreateProcessA failed with error %lu: %s\n", GetLastError(), line.c_str());
    }
    for (unsigned i = 0; i < count; ++i)
        if (started[i]) ResumeThread(processes[i].thread.get());

    std::vector<long> codes(count, -1);
    for (unsigned i = 0; i < count; ++i) {
        if (!started[i]) continue;
        if (WaitForSingleObject(processes[i].process.get(), timeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(processes[i].process.get(), 1);
            continue;
        }
        DWORD code = 0;
        if (GetExitCodeProcess(processes[i].process.get(), &code)) codes[i] = static_cast<long>(code);
    }
    return codes;
}
