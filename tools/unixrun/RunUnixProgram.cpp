#include "unixrun/RunUnixProgram.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "unixrun/ShellQuote.h"
#include "unixrun/Utf8.h"
#include "unixrun/WholeFile.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"

namespace {
// The program's end shows as the exit code's file appearing in the run folder, which a
// change notification of the folder reports at once: the bridge sleeps until then. Looked
// for every millisecond instead, it cost the bridge 3.4 s of processor time in a 74 s run.
// Should the notification be missing, the folder is looked at this often.
constexpr DWORD kPollMs = 1;
// New output is passed on once a block of it has gathered, or once it has waited a spell
// that grows from the first to the longest: a reader showing progress sees the first soon
// and needs no more later. Under Wine every pass wakes the reader, and a read that was
// waiting for bytes costs it some ten wineserver requests (packer.exe: 0.2 to 0.4 ms of
// processor time each; passes every 250 ms cost it 0.06 s in a 137 s pack). What has
// gathered is looked at this often, in the file, at no cost to the reader.
constexpr ULONGLONG kLookEveryMs = 250;
constexpr ULONGLONG kFirstSpellMs = 250;
constexpr ULONGLONG kLongestSpellMs = 4000;
constexpr std::uint64_t kPassBlockBytes = 64 * 1024;
constexpr std::size_t kCopyBlockBytes = 1024 * 1024;

constexpr const wchar_t* kScript = L"run.sh";
constexpr const wchar_t* kOutput = L"output";
constexpr const wchar_t* kExitCodePart = L"exit-code.part";
constexpr const wchar_t* kExitCode = L"exit-code";

// A fresh folder of one run under the Windows temp folder; its files and itself are
// removed in the destructor.
class RunFolder {
public:
    RunFolder() {
        wchar_t temp[MAX_PATH + 1];
        const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
        if (length == 0 || length > MAX_PATH) return;
        const std::wstring base = std::wstring(temp, length) + L"unixrun-" + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(GetTickCount64()) + L"-";
        for (unsigned attempt = 0; attempt < 1000; ++attempt) {
            std::wstring candidate = base + std::to_wstring(attempt);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                path_ = std::move(candidate);
                return;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) return;
        }
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() {
        if (path_.empty()) return;
        for (const wchar_t* name : {kScript, kOutput, kExitCodePart, kExitCode}) DeleteFileW(File(name).c_str());
        RemoveDirectoryW(path_.c_str());
    }

    bool Created() const { return !path_.empty(); }
    const std::wstring& Path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

std::string LastErrorText(const char* what) {
    return std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
}

// A folder's change notification: FindFirstChangeNotification answers INVALID_HANDLE_VALUE
// on failure, and the handle is given back with FindCloseChangeNotification.
struct ChangeNotificationTraits {
    using Type = HANDLE;
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
    static void Release(HANDLE handle) { FindCloseChangeNotification(handle); }
};
using UniqueChangeNotification = UniqueResource<ChangeNotificationTraits>;

// Passes the program's output on while it is written: each call copies what was added to
// the output file since the last, from where the last stopped, so no byte goes twice.
class OutputCopy {
public:
    OutputCopy(std::wstring path, HANDLE sink) : path_(std::move(path)), sink_(sink) {}

    // False once the output cannot be read or passed on; nothing more is copied then. The
    // file appears only when the script has started the program, so a missing one is no error.
    bool CopyNew() {
        if (failed_) return false;
        if (!Open()) return true;
        DWORD got = 0;
        while (true) {
            if (!ReadFile(file_.get(), block_.data(), static_cast<DWORD>(block_.size()), &got, nullptr))
                return Fail();
            if (got == 0) return true;
            DWORD written = 0;
            if (!WriteFile(sink_, block_.data(), got, &written, nullptr) || written != got) return Fail();
            copied_ += got;
        }
    }

    // After the program's end the whole output is in the file, and the file must be there.
    bool CopyRest() { return CopyNew() && file_; }

    // How many bytes the file holds that were not passed on yet.
    std::uint64_t Waiting() {
        if (failed_ || !Open()) return 0;
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file_.get(), &size) || static_cast<std::uint64_t>(size.QuadPart) < copied_) return 0;
        return static_cast<std::uint64_t>(size.QuadPart) - copied_;
    }

private:
    bool Open() {
        if (!file_)
            file_ = UniqueFileHandle(CreateFileW(path_.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        return file_.valid();
    }
    bool Fail() {
        failed_ = true;
        return false;
    }

    std::wstring path_;
    HANDLE sink_;
    UniqueFileHandle file_;
    std::string block_ = std::string(kCopyBlockBytes, '\0');
    std::uint64_t copied_ = 0;
    bool failed_ = false;
};

// The script. The program runs in the background with its output in one file (stdin is
// empty, so a prompt cannot hang the run); its exit code is written to a side file and
// renamed into place, so the waiting side never reads a half-written code.
// Should the caller be ended (a Windows process that is terminated runs no more code of its
// own), a watcher ends the program: SIGTERM, which the archiver answers by removing the
// archive it was making, and SIGKILL should that not do within 30 s: the archiver takes its
// time to answer (packing 64 MB of random bytes with -m3 -mt2, 2.7 to 7.6 s on a machine
// with a load of 8 to 10), and killed before, it leaves its partial archive behind. The
// script then removes the run folder itself. A terminated Wine process stays a zombie as long as nobody reaps it, and a
// reaped one's id may be given again, so the caller counts as gone when its /proc entry is
// missing, a zombie or of another start time.
std::string ComposeScript(const std::vector<std::string>& command, const std::string& unixFolder,
                          const std::string& unixRunFolder, std::optional<unsigned long> callerPid) {
    std::string script = "exec </dev/null >/dev/null 2>&1\nrun=";
    script += QuoteForSh(unixRunFolder);
    script += "\ncaller=";
    if (callerPid) script += std::to_string(*callerPid);
    script += R"(
callerStat() {
    line=
    read -r line <"/proc/$caller/stat" || return 1
    set -- ${line##*') '}
    state=$1 start=${20}
}
since=
[ -n "$caller" ] && callerStat && since=$start
alive() {
    [ -z "$since" ] && return 0
    callerStat && [ "$state" != Z ] && [ "$state" != X ] && [ "$start" = "$since" ]
}
{ cd )";
    script += QuoteForSh(unixFolder);
    script += " && exec";
    for (const std::string& argument : command) {
        script += ' ';
        script += QuoteForSh(argument);
    }
    script += "; } </dev/null >\"$run\"/";
    script += Utf8FromWide(kOutput);
    script += " 2>&1 &\n";
    script += R"(program=$!
watcher=
if [ -n "$since" ]; then
    { while alive; do sleep 0.2; done; kill -TERM "$program"; sleep 30; kill -KILL "$program"; } &
    watcher=$!
fi
wait "$program"
code=$?
[ -n "$watcher" ] && kill "$watcher"
if alive; then
    echo "$code" >"$run"/)";
    script += Utf8FromWide(kExitCodePart) + " && mv -f \"$run\"/" + Utf8FromWide(kExitCodePart) + " \"$run\"/" +
              Utf8FromWide(kExitCode);
    script += R"(
    # The caller removes the folder once it has read the code, unless it is ended first.
    while [ -n "$since" ] && [ -d "$run" ] && alive; do sleep 0.2; done
fi
alive || rm -rf "$run"
)";
    return script;
}

std::wstring CurrentFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    folder.resize(length < size ? length : 0);
    return folder;
}

UnixProgramResult Failure(std::string error) {
    UnixProgramResult result;
    result.error = std::move(error);
    return result;
}
}  // namespace

UnixProgramResult RunUnixProgram(const UnixProgramRun& run) {
    if (!RunningUnderWine())
        return Failure("not running under Wine: kernel32 exports no wine_get_unix_file_name, "
                       "so no Unix program can be started");
    if (run.command.empty()) return Failure("no Unix program named");

    const std::wstring folder = run.folder.empty() ? CurrentFolder() : run.folder;
    const std::optional<std::string> unixFolder = UnixPathOf(folder);
    if (!unixFolder) return Failure("Wine cannot map the folder " + Utf8FromWide(folder) + " to a Unix path");

    const RunFolder runFolder;
    if (!runFolder.Created()) return Failure(LastErrorText("cannot create a temporary folder"));
    const std::optional<std::string> unixRunFolder = UnixPathOf(runFolder.Path());
    if (!unixRunFolder) return Failure("Wine cannot map the temporary folder to a Unix path");

    // Looking it up lists /proc, and it never changes.
    static const std::optional<unsigned long> ownPid = OwnUnixProcessId();
    const std::string script = ComposeScript(run.command, *unixFolder, *unixRunFolder, ownPid);
    if (!WriteWholeFile(runFolder.File(kScript), script))
        return Failure(LastErrorText("cannot write the shell script"));
    // Made before the script starts, so the exit code's file cannot appear unseen. Names
    // only: the program's writes to its output file do not wake the wait.
    UniqueChangeNotification folderChanged(
        FindFirstChangeNotificationW(runFolder.Path().c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME));

    // Wine splits this line by the Windows rules and passes the pieces to the Unix program.
    std::wstring line = L"/bin/sh \"" + WideFromUtf8(*unixRunFolder) + L"/" + kScript + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return Failure(LastErrorText("cannot start /bin/sh"));
    // Wine answers no handles for a Unix program; should a Windows one ever come back, close it.
    UniqueProcessInformation started;
    if (info.hProcess) started.Adopt(info);

    // Closed before the run folder is removed.
    OutputCopy outputCopy(runFolder.File(kOutput), run.outputTo);
    const std::wstring exitCodeFile = runFolder.File(kExitCode);
    const ULONGLONG startedAt = GetTickCount64();
    ULONGLONG passedAt = startedAt;
    ULONGLONG spellMs = kFirstSpellMs;
    while (GetFileAttributesW(exitCodeFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const ULONGLONG now = GetTickCount64();
        if (run.timeoutMs != kWaitForever && now - startedAt >= run.timeoutMs)
            return Failure("the Unix program did not end within " + std::to_string(run.timeoutMs) + " ms");
        const std::uint64_t waiting = run.outputTo ? outputCopy.Waiting() : 0;
        if (waiting >= kPassBlockBytes || (waiting != 0 && now - passedAt >= spellMs)) {
            // A failure shows at the end; the program's exit code still counts.
            outputCopy.CopyNew();
            passedAt = now;
            spellMs = std::min(2 * spellMs, kLongestSpellMs);
        }
        if (!folderChanged) {
            Sleep(kPollMs);
            continue;
        }
        // The folder is looked at with the output, so the end never depends on the
        // notification alone.
        ULONGLONG waitMs = kLookEveryMs;
        if (run.timeoutMs != kWaitForever) waitMs = std::min<ULONGLONG>(waitMs, run.timeoutMs - (now - startedAt));
        if (WaitForSingleObject(folderChanged.get(), static_cast<DWORD>(waitMs)) == WAIT_OBJECT_0 &&
            !FindNextChangeNotification(folderChanged.get()))
            folderChanged.reset();
    }

    const std::optional<std::string> exitCodeText = ReadWholeFile(exitCodeFile);
    char* end = nullptr;
    const long exitCode = exitCodeText ? std::strtol(exitCodeText->c_str(), &end, 10) : 0;
    if (!exitCodeText || end == exitCodeText->c_str()) return Failure("the exit code file is unreadable");

    UnixProgramResult result;
    result.exitCode = static_cast<int>(exitCode);
    if (run.outputTo) {
        // The exit code stays valid even when the reader of the output has gone away.
        if (!outputCopy.CopyRest())
            result.error = LastErrorText("cannot copy the program's output");
    } else {
        std::optional<std::string> output = ReadWholeFile(runFolder.File(kOutput));
        if (!output) return Failure(LastErrorText("cannot read the program's output"));
        result.output = std::move(*output);
    }
    return result;
}
