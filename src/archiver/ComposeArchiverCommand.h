#pragma once
#include <vector>

#include "text/Text.h"

// The values a yes/no member of a request says yes and no with: only 1 is yes.
inline constexpr int kRequestYes = 1;
inline constexpr int kRequestNo = 0;

// What the archiver is asked to do. A member left at its default is "left out", which
// behaves exactly as 0 or the empty text. Yes/no members count only kRequestYes as yes.
// Every text is UTF-16: the line reaches the interpreter and the archiver as it is, whatever
// the system's code page, and Rar.exe reads its command line as Unicode.
struct ArchiverCommandRequest {
    WideText archiver;     // the archiver program (Rar.exe)
    WideText commentFile;  // the file the archive comment is read from: UTF-16LE with a byte-order mark
    WideText source;       // the file or folder to pack
    // Several files and folders to pack into one archive, each at its top level (with
    // recurse), in place of source; or, when itemList is given, the list file (UTF-8, a full
    // path a line) that names them, for a line with no room for them all.
    std::vector<WideText> sources;
    WideText itemList;
    WideText archivePath;  // the archive to create
    int solid = 0;
    int method = 0;
    WideText password;     // no password switch when it is blank
    // The machine's logical processors, as the run counted them once (LogicalProcessors.h):
    // the archiver gets a thread each, within what it accepts (ArchiverThreads.h); 0 or less,
    // what WMI answers when it cannot count, stands for the processors Windows reports.
    int threads = 0;
    int dictionaryMb = 0;  // 0 or less: 32
    int deleteSource = 0;
    int recurse = 0;
    // Reads files that another program holds open for writing (an open workbook, a log being
    // written) as they are on disk, instead of failing the whole archive on them.
    int openShared = 0;
    // Stores symbolic links and junctions as the links they are (-ol), without walking into
    // them: a link to a folder above it would make the walk endless.
    int linksAsLinks = 0;
    // Asked for by the settings only; see OptionalSwitches.h for how each is written.
    WideText volumeSize;                 // volumes of this size, in the archiver's own terms ("4g")
    int recoveryPercent = 0;             // a recovery record of this many percent
    WideText recoveryVolumes;            // recovery volumes of the volumes: "3", or "10%" of them
    // A list file (UTF-8, a full path a line) of the files and folders to leave out, exactly
    // those; empty for none.
    WideText exclusionList;
    int testAfterPacking = 0;        // the archiver tests the archive it made
    // Files stored without compression, most worth first (StoredSwitches.h): extensions,
    // "*." for files without one, exact names. Those the interpreter's line has no room for
    // are left out, and compressed as usual.
    std::vector<WideText> storedMasks;
};

// The archiver's command line, ready to follow the interpreter prefix: the archiver, its
// switches, the archive, the item, the comment taken from the comment file, and the item
// again, unless that second copy would make the line longer than the interpreter runs. Several
// sources follow the archive each once, or as "@" and their list file (read as UTF-8, -scfl).
// Composing asks nothing of the machine but the processor count when the request's threads
// is no count (ArchiverThreads.h): otherwise the same request gives the same line.
WideText ComposeArchiverCommand(const ArchiverCommandRequest& request);

// Whether a password locks nothing: only ASCII blanks and ideographic blanks (U+3000), in
// any mix, or none. The line then has no password switch, and the archive is not encrypted.
bool IsBlankPassword(const WideText& password);
