#include "support/PackerFolder.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "job/data/DataFileNames.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "unixrun/Utf8.h"
#include "win/UniqueHandle.h"

PackerFolder::PackerFolder(const WideText& folder, DataFolder data, PackerBuild build)
    : program_(folder / L"packer.exe"), data_(folder / L"data") {
    const WideText built = BuildPath(build == PackerBuild::CarriesArchiver ? L"packer.exe" : L"without-archiver\\packer.exe");
    ready_ = (PathExists(folder) || MakeFolder(folder)) && CopyFileW(built.CStr(), program_.CStr(), FALSE) &&
             (data == DataFolder::Missing || MakeFolder(data_));
}

bool PackerFolder::WriteSettings(std::wstring_view password, std::wstring_view nameShowsPassword,
                                 std::wstring_view moreLines) const {
    std::wstring text = L"[初始化]\r\n密码=" + std::wstring(password) + L"\r\n文件名带密码=" + std::wstring(nameShowsPassword);
    if (!moreLines.empty()) text += L"\r\n" + std::wstring(moreLines);
    return WriteSettingsFile(GbkBytes(text));
}

bool PackerFolder::WriteSettingsFile(const Bytes& bytes) const { return WriteWholeFile(data_ / L"压缩配置.ini", bytes); }

bool PackerFolder::WriteComment(const Bytes& bytes) const { return WriteWholeFile(data_ / L"注释.txt", bytes); }

namespace {

// What the recorder does, in its file beside it: recorder-exit.txt, ASCII lines.
bool WriteRecorderExitFile(const WideText& data, const std::string& lines) {
    return WriteWholeFile(data / L"recorder-exit.txt", BytesOf(lines));
}

}  // namespace

bool PackerFolder::PlaceRecorder() const { return ::PlaceRecorder(data_); }

bool PackerFolder::SetRecorderExit(unsigned exitCode, bool write) const {
    return WriteRecorderExitFile(data_, std::to_string(exitCode) + (write ? "\nwrite\n" : "\n"));
}

bool PackerFolder::SetRecorderCut(unsigned exitCode, unsigned dropped) const {
    return WriteRecorderExitFile(data_, std::to_string(exitCode) + "\ncut " + std::to_string(dropped) + "\n");
}

bool PackerFolder::SetRecorderEnded() const {
    return WriteRecorderExitFile(data_, "0\nended\n");
}

bool PackerFolder::SetRecorderVolumes(unsigned exitCode, unsigned volumes, unsigned recovery) const {
    return WriteRecorderExitFile(data_, std::to_string(exitCode) + "\nvolumes " +
                                                                std::to_string(volumes) + "\nrecovery " +
                                                                std::to_string(recovery) + "\n");
}

bool PackerFolder::SetRecorderFill(unsigned exitCode, unsigned volumeBytes, bool removes) const {
    return WriteRecorderExitFile(data_, std::to_string(exitCode) + "\nfill " +
                                                                std::to_string(volumeBytes) + "\n" +
                                                                (removes ? "delete\n" : ""));
}

std::optional<Bytes> PackerFolder::Log() const { return ReadWholeFile(data_ / L"日志.txt"); }

long PackerFolder::Run(const std::vector<WideText>& arguments, const WideText& currentFolder) const {
    std::wstring line = L"\"" + program_.units + L"\"";
    for (const WideText& argument : arguments) line += L" \"" + argument.units + L"\"";
    return RunAndWait(WideText(line), currentFolder);
}

LogLines ReadLog(const std::optional<Bytes>& log) {
    LogLines read;
    if (!log || ViewOf(*log).substr(0, 3) != "\xEF\xBB\xBF") return read;
    const std::wstring text = WideFromUtf8(ViewOf(*log).substr(3));
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = text.substr(start, end - start);
        read.timed = read.timed && line.size() > 20 && line[4] == L'-' && line[10] == L' ' && line[19] == L'\t';
        read.lines.push_back(line.substr(std::min<std::size_t>(20, line.size())));
        start = end + 2;
    }
    return read;
}

std::wstring LastOutcome(const std::optional<Bytes>& log) {
    const std::vector<std::wstring> lines = ReadLog(log).lines;
    if (lines.empty()) return L"(no log line)";
    const std::wstring& line = lines.back();
    // After the time: the item, the archive, the outcome.
    const std::size_t archive = line.find(L'\t');
    const std::size_t outcome = archive == std::wstring::npos ? archive : line.find(L'\t', archive + 1);
    if (outcome == std::wstring::npos) return L"(no outcome in: " + line + L")";
    return line.substr(outcome + 1, line.find(L'\t', outcome + 1) - outcome - 1);
}

std::wstring PrivateProfileValue(const WideText& settingsFile, std::wstring_view key) {
    wchar_t value[1024] = {};
    GetPrivateProfileStringW(L"初始化", std::wstring(key).c_str(), L"", value, 1024, settingsFile.CStr());
    return value;
}

std::vector<long> RunTogether(const WideText& commandLine, const WideText& currentFolder, unsigned count, unsigned timeoutMs) {
    std::vector<UniqueProcessInformation> processes(count);
    std::vector<bool> started(count, false);
    for (unsigned i = 0; i < count; ++i) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        std::wstring line = commandLine.units;
        started[i] = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                    currentFolder.Data(), &startup, &info) != 0;
        if (started[i])
            processes[i].Adopt(info);
        else
            std::fprintf(stderr, "CreateProcessW failed with error %lu: %ls\n", GetLastError(), line.c_str());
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

std::wstring PackerFolder::MenuIdentity() const {
    const std::string digits = StringOf(ReadWholeFile(data_ / kMenuIdentityFileName).value_or(Bytes()));
    return std::wstring(digits.begin(), digits.end());
}
