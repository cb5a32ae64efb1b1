#pragma once
// A run that is ended from outside (Task Manager, log-off) cannot remove its temporary files:
// its archiver ends with it, but the Windows archiver leaves its partial temporary archive,
// and the comment copy stays. Each run writes a journal of its temporary files
// before it makes any (RunJournal.h); the next run in that folder removes what a journal
// names once the run that wrote it has provably ended, and nothing else: a file that merely
// looks like a temporary one, whatever its name, is the user's.
#include "text/Text.h"

// Reads every journal "~packer-<tag>.jnl" in the folder (ending in a backslash) and, for each
// written by a run of this machine and session that has ended (RunEnded), removes the files
// it names (a temporary archive's volumes and recovery volumes with it), then the journal.
// The item being packed is never removed, whatever a journal says; a journal of a run that
// may still run, of another machine or session, or that is no journal of the program's is
// left as it is, and so is one whose files cannot all be removed yet.
void RemoveLeftoversOfEndedRuns(const WideText& folder, const WideText& item);
