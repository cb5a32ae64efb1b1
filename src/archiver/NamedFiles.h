#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "text/Text.h"

// Reads the full paths the archiver's output names outside its progress, as it arrives. A
// file the archiver packs shows on a line that the progress field rewrites with backspaces
// (UpdateProgress); a file it cannot open shows on a line of its own, "Cannot open
// D:\Work\Report\a.txt" in the English builds and in the Chinese build's GBK words, followed
// by the system's reason on the next line. The words differ by language, the path does not,
// so a line counts by its path alone: the text from a drive ("D:\") or a share ("\\") to the
// line's end. Other lines that hold a path (the archive being created) are the caller's to
// tell apart. The Linux archiver behind the Wine bridge prints Unix paths, which hold neither.
// The archiver's build writes its console in code page 936 here: a line is searched as those
// bytes, and the paths it names become UTF-16 as they are kept.
class NamedFiles {
public:
    void Read(const Bytes& chunk);
    // The paths read so far, at most kMostNamed of them in the order they came, and the last
    // line's when the output ended without a line end.
    std::vector<WideText> Paths() const;

    // A run that cannot open a few files names them all; one that cannot open thousands is
    // told by its first ones just as well.
    static constexpr std::size_t kMostNamed = 32;

private:
    void EndLine(const std::string& line);

    std::string line_;  // the line read so far, code page 936 bytes
    bool overlong_ = false;  // it grew past any path's length and is not kept
    std::vector<WideText> paths_;
};
