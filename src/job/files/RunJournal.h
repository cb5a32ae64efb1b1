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
#include <optional>
#include <string>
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
