#pragma once
// packer.exe copied into a program folder of a test's own: the program works beside its
// executable. The program never rewrites a data file that exists, so the settings, comment
// and archiver a test writes into the data folder before a run are the ones the run uses;
// whatever a test leaves out, the program writes with its defaults.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/FileBytes.h"
#include "support/PathBelow.h"
#include "text/Text.h"

enum class DataFolder { Prepared, Missing };
// Which packer.exe is copied: the one that carries an archiver (the bridge, written out as
// data\Rar.exe), or the one built as the release without an archiver builds it, which packs
// with data\Rar.exe or an installed WinRAR's.
enum class PackerBuild { CarriesArchiver, WithoutArchiver };

class PackerFolder {
public:
    // Creates the folder unless it exists (its parent must), copies packer.exe in and, unless
    // told it stays missing, creates the data folder.
    explicit PackerFolder(const WideText& folder, DataFolder data = DataFolder::Prepared,
                          PackerBuild build = PackerBuild::CarriesArchiver);

    bool Ready() const { return ready_; }
    const WideText& Program() const { return program_; }
    // The data folder beside packer.exe, without a trailing backslash.
    const WideText& Data() const { return data_; }
    // The copy's identity for its Explorer entries as its file in the data folder holds it
    // (ASCII hex digits); empty while the copy has none.
    std::wstring MenuIdentity() const;

    // "[初始化]\r\n密码=<password>\r\n文件名带密码=<flag>", then the further lines given (optional
    // keys) on lines of their own, saved in code page 936 as Notepad saves "ANSI" on a Chinese
    // Windows; every value is written as it stands, so it is what the INI reader sees.
    bool WriteSettings(std::wstring_view password, std::wstring_view nameShowsPassword,
                       std::wstring_view moreLines = {}) const;
    // The settings file as the given bytes, in whatever encoding they are.
    bool WriteSettingsFile(const Bytes& bytes) const;
    // The comment file, its bytes as given (in whatever encoding they are).
    bool WriteComment(const Bytes& bytes) const;
    // The recording stand-in as data\Rar.exe (support/Recorded.h reads what it received).
    bool PlaceRecorder() const;
    // Makes the recorder end with exitCode, and with write first write a small whole archive
    // where it was told to write the archive (its headers encrypted with the -hp password).
    bool SetRecorderExit(unsigned exitCode, bool write) const;
    // Makes it write that archive without its last `dropped` bytes, as an archiver ended while
    // it writes leaves it, and end with exitCode.
    bool SetRecorderCut(unsigned exitCode, unsigned dropped) const;
    // Makes it write the archive's start, up into its file's data area, and then wait two
    // minutes to be ended from outside.
    bool SetRecorderEnded() const;
    // Makes the recorder end with exitCode after writing that many volumes of the archive,
    // named as the archiver names them (".part1.rar" ...), and after them that many recovery
    // volumes (".part1.rev" ...).
    bool SetRecorderVolumes(unsigned exitCode, unsigned volumes, unsigned recovery = 0) const;
    // Makes the recorder write the archive until the disk is full (volumes of volumeBytes
    // each, unless 0) and then end with exitCode, as the Windows archiver does there; with
    // removes, it first deletes the file it was writing when the disk filled, as the Windows
    // archiver does before it ends with 12.
    bool SetRecorderFill(unsigned exitCode, unsigned volumeBytes, bool removes = false) const;
    // The log, data\日志.txt, as its bytes; absent when there is none.
    std::optional<Bytes> Log() const;

    // Runs packer.exe with each argument in double quotes, in currentFolder; the exit code.
    long Run(const std::vector<WideText>& arguments, const WideText& currentFolder) const;

private:
    WideText program_;
    WideText data_;
    bool ready_ = false;
};

// The log's lines (UTF-8 after a byte-order mark) without their time, and whether every line
// starts with a time of the form 2025-01-31 14:03:22 and a tab.
struct LogLines {
    std::vector<std::wstring> lines;
    bool timed = true;
};
LogLines ReadLog(const std::optional<Bytes>& log);

// The outcome field of a log's last line (time, item, archive, outcome, exit code), or what
// is wrong with the log instead.
std::wstring LastOutcome(const std::optional<Bytes>& log);

// Starts count instances of a program (full command line) as close to
// the same moment as the platform allows: all are created suspended and then resumed
// together. Waits for all; answers their exit codes, -1 for one that could not start or
// did not end within the time limit.
std::vector<long> RunTogether(const WideText& commandLine, const WideText& currentFolder, unsigned count,
                              unsigned timeoutMs = 120000);

// A value of the settings file's section [初始化] as the platform's INI reader
// (GetPrivateProfileString) gives it, for checking that a case's file says what the case
// means; the program's own reader, job/settings/IniValue.h, is what the cases test.
std::wstring PrivateProfileValue(const WideText& settingsFile, std::wstring_view key);
