#pragma once
#include "archiver/ComposeArchiverCommand.h"
#include "text/Text.h"

// The switches of the members a request may leave out (volumes, recovery record, recovery
// volumes, exclusions, test), each behind one blank: " -v4g -rr3% -rv10% -x*\Thumbs.db -t". The empty text when the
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
// - excludeMasks: "-x<mask>" each, an empty mask skipped. A plain name ("Thumbs.db") only
//   leaves out a file of that name in the archiver's current folder, so every mask that
//   does not start with "*" gets "*\" in front, which matches it in every folder of the
//   item. That also keeps a mask starting with "@" from becoming "-x@<list file>" (or,
//   with nothing after the "@", a list read from standard input, where the archiver would
//   wait for ever).
// - testAfterPacking: "-t", when 1.
WideText OptionalSwitches(const ArchiverCommandRequest& request);
