#include "archiver/ComposeArchiverCommand.h"

#include <string>

#include "archiver/ArchiverArgument.h"
#include "archiver/ArchiverThreads.h"
#include "archiver/Interpreter.h"
#include "archiver/LogicalProcessors.h"
#include "archiver/OptionalSwitches.h"
#include "archiver/StoredSwitches.h"

namespace {

// Blank means only ASCII blanks and ideographic blanks (GBK A1 A1), in any mix.
bool IsBlankPassword(const Text& password) {
    const std::string& bytes = password.Bytes();
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == ' ') {
            ++i;
        } else if (i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xA1 &&
                   static_cast<unsigned char>(bytes[i + 1]) == 0xA1) {
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

Text Decimal(int value) { return Text(std::to_string(value)); }

}  // namespace

Text ComposeArchiverCommand(const ArchiverCommandRequest& request, LogicalProcessorCounter countProcessors) {
    Text line = QuoteArchiverArgument(request.archiver) + Text(" a");
    if (request.recurse == 1) line += Text(" -r -ep1");
    if (!IsBlankPassword(request.password)) line += Text(" -hp") + QuoteArchiverArgument(request.password);
    if (request.solid == 1) line += Text(" -s");
    line += Text(" -m") + Decimal(request.method);
    const int threads = request.threads > 0 ? request.threads : countProcessors();
    line += Text(" -mt") + Decimal(ArchiverThreadCount(threads));
    line += Text(" -md") + Decimal(request.dictionaryMb > 0 ? request.dictionaryMb : 32) + Text("m");
    if (request.openShared == 1) line += Text(" -dh");
    if (request.linksAsLinks == 1) line += Text(" -ol");
    if (request.deleteSource == 1) line += Text(" -df");
    line += OptionalSwitches(request);
    Text tail;
    // The archive's name may carry the password, and with it any quote a user typed there:
    // a quote left single would end the name early and hand the rest to cmd.exe.
    const Text source = request.listFile.Empty() ? QuoteArchiverPath(request.source)
                                                 : QuoteArchiverPath(Text("@") + request.listFile);
    tail += Text(" ") + QuoteArchiverPath(request.archivePath) + Text(" ") + source;
    // No lone "c" here: with -r the archiver takes any bare name as a mask for every subfolder
    // of the current folder, and would pack files named c from wherever the program was started.
    // The Windows archiver reads a UTF-8 comment with stray bytes after its end; UTF-16 it
    // reads exactly.
    tail += Text(" -scuc");
    if (!request.listFile.Empty()) tail += Text(" -scfl");
    tail += Text(" -z") + QuoteArchiverArgument(request.commentFile);
    tail += Text(" ") + source;
    if (request.storedMasks.empty()) return ProtectForInterpreter(line + tail);
    const std::size_t used = InterpreterPrefix(kPlatformNt).Size() + ProtectForInterpreter(line + tail).Size();
    const std::size_t room = used < kLongestInterpreterLine ? kLongestInterpreterLine - used : 0;
    return ProtectForInterpreter(line + StoredSwitches(request.storedMasks, room) + tail);
}

Text ComposeArchiverCommand(const ArchiverCommandRequest& request) {
    return ComposeArchiverCommand(request, CountLogicalProcessors);
}
