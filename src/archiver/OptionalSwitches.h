#pragma once
#include "archiver/ComposeArchiverCommand.h"
#include "text/Text.h"

// The switches of the members a request may leave out (volumes, recovery record, recovery
// volumes, exclusions, test), each behind one blank: " -v4g -rr3% -rv10% -scfl -x@<list> -t". The empty text when the
// request asks for none of them, so that the line is then exactly what it always was.
// Each value reaches the archiver as part of its own switch and as one argument, quoted
// like the password: no value can end its switch early, start another one or name a file
// to pack.
// - volumeSize: "-v<size>", when not empty.
// - recoveryPercent: "-rr<n>%", when 1 or more; the "%" says percent to every version of
//   the archiver (a bare number once meant sectors).
// - recoveryVolumes: "-rv<n>" or "-rv<n>%", when not empty: that many recovery volumes
//   (".part<n>.rev", written after the volumes), or that percentage of the volumes' number.
//   The archiver makes at most ten times as many as there are volumes, and none for an
//   archive that fits in one volume.
// - exclusionList: "-scfl -x@<list>", when not empty: the archiver leaves out each path the
//   list names, exactly that file or that folder with everything in it, and nothing else (a
//   path without wildcards matches only itself). -scfl makes it read the list as UTF-8,
//   whatever the system's code page; the comment's -scuc is for the comment only. Masks never
//   reach the archiver: its own (-x*.tmp) leave out folders as well on Windows, and the
//   dropped item itself.
// - testAfterPacking: "-t", when 1.
WideText OptionalSwitches(const ArchiverCommandRequest& request);
