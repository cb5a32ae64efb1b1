#include "job/settings/CopyName.h"

#include "text/SameIgnoringCase.h"
#include "text/Digits.h"

namespace {

constexpr std::wstring_view kCopyWords[] = {L" - 副本", L" - Copy", L" - 复制"};

// The length of a copy's number at the end, "(2)" or " (2)", or 0.
std::size_t CopyNumberLength(std::wstring_view stem) {
    if (stem.size() < 3 || stem.back() != L')') return 0;
    std::size_t open = stem.size() - 1;
    while (open > 0 && IsDecimalDigit(stem[open - 1])) --open;
    if (open == stem.size() - 1 || open == 0 || stem[open - 1] != L'(') return 0;
    --open;
    if (open > 0 && stem[open - 1] == L' ') --open;
    return stem.size() - open;
}

// The length of a copy's word at the end, " - 副本" and the like (case ignored as in file names), or 0.
std::size_t CopyWordLength(std::wstring_view stem) {
    for (const std::wstring_view word : kCopyWords)
        if (stem.size() >= word.size() && SameIgnoringCase(stem.substr(stem.size() - word.size()), word))
            return word.size();
    return 0;
}

}  // namespace

std::wstring_view WithoutCopySuffixes(std::wstring_view stem) {
    for (;;) {
        std::size_t suffix = CopyNumberLength(stem);
        if (suffix == 0) suffix = CopyWordLength(stem);
        if (suffix == 0 || suffix == stem.size()) return stem;
        stem.remove_suffix(suffix);
    }
}
