#include "archiver/ComposeArchiverCommand.h"

#include <algorithm>
#include <string>

#include "archiver/ArchiverArgument.h"
#include "archiver/ArchiverThreads.h"
#include "archiver/Interpreter.h"
#include "archiver/OptionalSwitches.h"
#include "archiver/StoredSwitches.h"
#include "text/Blank.h"

namespace {

WideText Decimal(int value) { return WideText{std::to_wstring(value)}; }

// The items after the archive's name: the one source, each of several, or their list file.
// The list file is written as -x@ writes its own: "@" and the quoted path.
WideText SourcesOf(const ArchiverCommandRequest& request) {
    if (!request.itemList.Empty()) return WideText{L" @"} + QuoteArchiverPath(request.itemList);
    if (request.sources.empty()) return WideText{L" "} + QuoteArchiverPath(request.source);
    WideText sources;
    for (const WideText& source : request.sources) sources += WideText{L" "} + QuoteArchiverPath(source);
    return sources;
}

}  // namespace

// Blank means only spaces, half-width and full-width (U+3000), in any mix.
bool IsBlankPassword(const WideText& password) { return std::ranges::all_of(password.units, IsSpaceBarBlank); }

WideText ComposeArchiverCommand(const ArchiverCommandRequest& request) {
    WideText line = QuoteArchiverArgument(request.archiver) + WideText{L" a"};
    if (request.recurse == 1) line += WideText{L" -r -ep1"};
    if (!IsBlankPassword(request.password)) line += WideText{L" -hp"} + QuoteArchiverArgument(request.password);
    if (request.solid == 1) line += WideText{L" -s"};
    line += WideText{L" -m"} + Decimal(request.method);
    line += WideText{L" -mt"} + Decimal(ArchiverThreadCount(request.threads));
    line += WideText{L" -md"} + Decimal(request.dictionaryMb > 0 ? request.dictionaryMb : 32) + WideText{L"m"};
    if (request.openShared == 1) line += WideText{L" -dh"};
    if (request.linksAsLinks == 1) line += WideText{L" -ol"};
    if (request.deleteSource == 1) line += WideText{L" -df"};
    line += OptionalSwitches(request);
    // The list file's charset switch is one for every list of the line.
    if (!request.itemList.Empty() && request.exclusionList.Empty()) line += WideText{L" -scfl"};
    WideText tail;
    // The archive's name may carry the password, and with it any quote a user typed there:
    // a quote left single would end the name early and hand the rest to cmd.exe.
    const WideText source = QuoteArchiverPath(request.source);
    tail += WideText{L" "} + QuoteArchiverPath(request.archivePath) + SourcesOf(request);
    // No lone "c" here: with -r the archiver takes any bare name as a mask for every subfolder
    // of the current folder, and would pack files named c from wherever the program was started.
    // The Windows archiver reads a UTF-8 comment with stray bytes after its end; UTF-16 it
    // reads exactly.
    tail += WideText{L" -scuc"};
    tail += WideText{L" -z"} + QuoteArchiverArgument(request.commentFile);
    // The second copy of the item gives the archiver nothing it lacks: a line too long for
    // the interpreter with it (an item path of a few thousand characters) goes without.
    if (const WideText again = WideText{L" "} + source;
        request.sources.empty() && InterpreterRunsWhole(ProtectForInterpreter(line + tail + again)))
        tail += again;
    if (request.storedMasks.empty()) return ProtectForInterpreter(line + tail);
    const std::size_t used = InterpreterPrefix(kPlatformNt).units.size() + ProtectForInterpreter(line + tail).units.size();
    const std::size_t room = used < kLongestInterpreterLine ? kLongestInterpreterLine - used : 0;
    return ProtectForInterpreter(line + StoredSwitches(request.storedMasks, room) + tail);
}
