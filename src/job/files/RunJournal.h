#pragma once
// A run's journal: written beside its temporary files before any of them is made, and
// removed last when the run ends, so that a journal left in a folder names the files of a
// run that was cut short (ended from Task Manager, a log-off, a power cut), and nothing else.
// "<stem>.jnl" (TemporaryNames.h) lists files "<stem>.<ending>" only, all in its own folder;
// it is UTF-8 text:
//   packer temporary files
//   machine=<computer name>
//   session=<n>
//   process=<n>
//   started=<n>
//   file=<name>        (one line a file)
// A file of that name that does not hold exactly this is no journal of the program's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/files/RunIdentity.h"
#include "text/Text.h"

struct RunJournal {
    RunIdentity run;
    std::vector<std::wstring> files;  // names in the journal's folder
};

Bytes JournalBytes(const RunJournal& journal);

// The journal named "<stem>.jnl" that the bytes hold, or absent when they are anything else:
// another text, a line missing or left over, a file not named "<stem>.<ending>".
std::optional<RunJournal> ReadJournal(const Bytes& bytes, const std::wstring& stem);

// The stem of a folder's entry that may be a journal, as a listing shows it: a file (no
// folder) of a journal's name (JournalStem) and no larger than a journal ever is (a few short
// lines; a bigger file of that name is the user's, and is not read). Absent for every other.
std::optional<std::wstring> JournalCandidate(std::wstring_view name, bool folder, std::uint64_t size);
