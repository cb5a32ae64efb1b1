#include "job/storing/StoredFiles.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "job/item/ExcludeMasks.h"
#include "job/storing/AlwaysCompressed.h"
#include "job/storing/FileSample.h"
#include "job/storing/ItemFiles.h"
#include "job/storing/Shrinks.h"

namespace {

constexpr std::uint64_t kLeastBytesWorthStoring = 256 * 1024;
constexpr std::size_t kSampledFiles = 3;
// A file of a mixed extension is judged alone from this size on; below it, the time the
// archiver spends on it is small either way.
constexpr std::uint64_t kLeastBytesJudgedAlone = 1024 * 1024;
constexpr std::size_t kMostJudgedAlonePerExtension = 64;
constexpr std::size_t kMostJudgedAlone = 256;
// The longest extension worth an entry: longer ones are names with a dot, not formats.
constexpr std::size_t kLongestExtension = 16;

struct Candidate {
    std::wstring path;
    std::wstring name;
    std::uint64_t size = 0;
};

// The files of one extension, whatever its case.
struct ExtensionFiles {
    bool alwaysCompressed = false;
    std::uint64_t bytes = 0;
    std::vector<std::wstring> spellings;
    std::vector<Candidate> largest;  // the kSampledFiles largest, largest first
    std::vector<Candidate> large;    // those judged alone when the samples disagree
};

// The extension of a name: what follows its last dot; empty when there is none. A name that
// is only a dot and an extension (".gitignore") has one, as the archiver sees it.
std::wstring_view ExtensionOf(std::wstring_view name) {
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot + 1);
}

// What the archiver's list cannot carry: its separator, and wildcards, which no name holds
// but which would widen an entry.
bool FitsTheList(std::wstring_view text) {
    return text.find_first_of(L";*?") == std::wstring_view::npos &&
           std::ranges::none_of(text, [](wchar_t c) { return c < 0x20; });
}

void KeepLargest(std::vector<Candidate>& largest, const ItemFile& file, std::size_t most) {
    if (largest.size() == most && largest.back().size >= file.size) return;
    Candidate candidate{file.folder + std::wstring(file.name), std::wstring(file.name), file.size};
    const auto at = std::ranges::find_if(largest, [&](const Candidate& c) { return c.size < file.size; });
    largest.insert(at, std::move(candidate));
    if (largest.size() > most) largest.pop_back();
}

// Whether the file's sample shrinks; absent when the file cannot be judged: it cannot be read,
// or holds too few bytes now (a file cut short since the walk).
std::optional<bool> SampleShrinks(const Candidate& file) {
    const std::optional<std::vector<std::uint8_t>> sample = ReadFileSample(WideText{file.path}, file.size);
    if (!sample || sample->size() < kFewestBytesToJudge) return std::nullopt;
    return Shrinks(*sample);
}

std::vector<WideText> ExtensionMasks(const std::wstring& key, const ExtensionFiles& files) {
    if (key.empty()) return {WideText{L"*."}};
    std::vector<WideText> masks;
    for (const std::wstring& spelling : files.spellings) masks.push_back(WideText{spelling});
    return masks;
}

// What the decision has come to so far, over the extensions.
struct Judging {
    std::vector<StoredEntry> entries;
    std::size_t judgedAlone = 0;
    std::set<std::wstring> namesStored;
};

// The large files of an extension whose samples disagree, judged one by one: those that
// cannot shrink are stored by name. shrinks: the samples judged already.
void JudgeLargeFiles(const ExtensionFiles& files, const std::map<std::wstring, bool>& shrinks, Judging& judging) {
    for (const Candidate& file : files.large) {
        if (judging.judgedAlone == kMostJudgedAlone) break;
        ++judging.judgedAlone;
        // A name without a dot would be read as an extension.
        if (file.name.find(L'.') == std::wstring::npos || !FitsTheList(file.name)) continue;
        const auto judged = shrinks.find(file.path);
        const std::optional<bool> fileShrinks =
            judged != shrinks.end() ? std::optional<bool>(judged->second) : SampleShrinks(file);
        if (fileShrinks == false && judging.namesStored.insert(file.name).second)
            judging.entries.push_back({WideText{file.name}, file.size});
    }
}

void DecideExtension(const std::wstring& key, const ExtensionFiles& files, Judging& judging) {
    if (files.bytes < kLeastBytesWorthStoring) return;
    if (files.alwaysCompressed) {
        for (WideText& mask : ExtensionMasks(key, files)) judging.entries.push_back({std::move(mask), files.bytes});
        return;
    }
    // Each file is read once: the largest may be judged again as large files. Only the
    // samples that could be judged decide; without any, the archiver decides.
    std::map<std::wstring, bool> shrinks;
    for (const Candidate& file : files.largest)
        if (const std::optional<bool> judged = SampleShrinks(file)) shrinks.emplace(file.path, *judged);
    if (shrinks.empty()) return;
    const auto shrinking = std::ranges::count_if(shrinks, [](const auto& judged) { return judged.second; });
    if (shrinking == 0) {
        for (WideText& mask : ExtensionMasks(key, files)) judging.entries.push_back({std::move(mask), files.bytes});
    } else if (static_cast<std::size_t>(shrinking) < shrinks.size()) {
        JudgeLargeFiles(files, shrinks, judging);
    }
}

LeaveOut LeftOutBy(const std::vector<WideText>& masks) {
    if (masks.empty()) return nullptr;
    return [&masks](std::wstring_view path, bool folder) { return LeftOutByMasks(path, folder, masks); };
}

// The walks of the items, as one: their files met in the items' order.
ItemWalk WalkItemsFiles(const std::vector<WideText>& items, const std::function<void(const ItemFile&)>& meet,
                        const LeaveOut& leaveOut) {
    ItemWalk all;
    for (const WideText& item : items) {
        ItemWalk walk = WalkItemFiles(item, meet, leaveOut);
        all.files += walk.files;
        all.bytes += walk.bytes;
        all.loops = all.loops || walk.loops;
        all.cut = all.cut || walk.cut;
        for (std::wstring& path : walk.leftOut) all.leftOut.push_back(std::move(path));
    }
    return all;
}

}  // namespace

StoringDecision DecideStoredFiles(const std::vector<WideText>& items, bool judge,
                                  const std::vector<WideText>& excludeMasks) {
    // By lower-case extension; looked up without a copy of the name, and the extension met
    // last kept at hand: the files of a folder mostly share one.
    std::map<std::wstring, ExtensionFiles, std::less<>> byExtension;
    std::wstring lower;
    ExtensionFiles* last = nullptr;
    std::wstring lastKey;
    const ItemWalk walk = WalkItemsFiles(items, [&](const ItemFile& file) {
        if (!judge) return;
        const std::wstring_view extension = ExtensionOf(file.name);
        if (extension.size() > kLongestExtension) return;
        lower.assign(extension);
        for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
        if (!last || lower != lastKey) {
            if (!FitsTheList(extension)) return;
            auto found = byExtension.find(std::wstring_view(lower));
            if (found == byExtension.end()) {
                found = byExtension.emplace(lower, ExtensionFiles{}).first;
                found->second.alwaysCompressed = IsAlwaysCompressed(lower);
            }
            last = &found->second;
            lastKey = lower;
        }
        ExtensionFiles& files = *last;
        files.bytes += file.size;
        if (std::ranges::find(files.spellings, extension) == files.spellings.end())
            files.spellings.emplace_back(extension);
        if (files.alwaysCompressed) return;
        // An empty or tiny file is no sample: it would take a larger one's place.
        if (file.size >= kFewestBytesToJudge) KeepLargest(files.largest, file, kSampledFiles);
        if (file.size >= kLeastBytesJudgedAlone) KeepLargest(files.large, file, kMostJudgedAlonePerExtension);
    }, LeftOutBy(excludeMasks));
    StoringDecision decision;
    decision.loops = walk.loops;
    decision.leftOut = walk.leftOut;
    decision.itemBytes = walk.bytes;
    if (!judge) decision.cannotShrinkBytes = walk.bytes;
    if (walk.loops) return decision;

    Judging judging;
    for (const auto& [key, files] : byExtension) DecideExtension(key, files, judging);
    std::vector<StoredEntry>& entries = judging.entries;
    for (const StoredEntry& entry : entries) decision.cannotShrinkBytes += entry.bytes;
    std::ranges::stable_sort(entries, [](const StoredEntry& a, const StoredEntry& b) { return a.bytes > b.bytes; });
    decision.stored = std::move(entries);
    return decision;
}
