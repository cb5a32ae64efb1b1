#include "job/menu/ExplorerMenu.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/data/DataFileNames.h"
#include "job/menu/CopyIdentity.h"
#include "job/menu/UserClasses.h"
#include "job/settings/Presets.h"
#include "job/settings/RunSettings.h"
#include "job/words/Word.h"
#include "text/CodePage.h"
#include "text/Digits.h"
#include "text/PathText.h"
#include "text/SameIgnoringCase.h"
#include "win/GrowingBuffer.h"
#include "win/MutexHold.h"
#include "win/UniqueHandle.h"

namespace {

constexpr wchar_t kVerbPrefix[] = L"packer.";

// Explorer starts a run per selected item, each of which matches the entries at its start;
// they take turns so that only the first writes, and a copied folder takes one new identity.
constexpr wchar_t kLockName[] = L"Local\\packer-explorer-menu";
// The holder only reads and writes a few keys; a start that cannot get the lock in this time
// leaves the entries to the next start rather than hang.
constexpr DWORD kLockWaitMs = 10000;

// Where the entry shows and what Explorer hands the program there: the selected item (%1),
// or for the background of an open folder, that folder (%V; %1 names nothing there).
struct Place {
    const wchar_t* shell;
    const wchar_t* item;
    bool selection;  // several items can be selected at once
};
constexpr Place kPlaces[] = {
    {L"*\\shell", L"%1", true},
    {L"Directory\\shell", L"%1", true},
    {L"Directory\\Background\\shell", L"%V", false},
};

// The keys above the verbs, which a start may have created: they go once they hold nothing
// else, deepest first.
constexpr const wchar_t* kParents[] = {
    L"*\\shell", L"*", L"Directory\\Background\\shell", L"Directory\\Background", L"Directory\\shell", L"Directory",
};

// An entry of some copy, as found.
struct Entry {
    std::wstring path;     // the verb's key, below Software\Classes
    std::wstring verb;     // its name
    std::wstring program;  // the program its command runs
};

std::wstring VerbOf(const WideText& identity) { return kVerbPrefix + identity.units; }

// The program a command runs: the quoted first word, or the first word.
std::wstring ProgramOf(const std::wstring& command) {
    if (!command.empty() && command.front() == L'"') {
        const std::size_t end = command.find(L'"', 1);
        return end == std::wstring::npos ? std::wstring() : command.substr(1, end - 1);
    }
    return command.substr(0, command.find(L' '));
}

// Paths on Windows compare without regard to case.
bool SameProgram(const std::wstring& a, const std::wstring& b) {
    return !a.empty() && SameIgnoringCase(a, b);
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(WidePathForCall(WideText{path}).Data());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The data folder beside a packer.exe, as the program finds its own.
WideText DataFolderOf(const std::wstring& program) {
    return ParentFolder(WideText{program}) + WideText{kDataFolderName} + WideText{L"\\"};
}

// The command of a verb, or of a cascading verb's first entry that has one; empty for none.
std::wstring CommandOf(const std::wstring& verb) {
    if (const std::optional<WideText> command = ReadClassValue(verb + L"\\command", nullptr)) return command->units;
    for (const std::wstring& entry : ClassSubkeys(verb + L"\\shell"))
        if (const std::optional<WideText> command = ReadClassValue(verb + L"\\shell\\" + entry + L"\\command", nullptr))
            return command->units;
    return {};
}

bool IsEntryOfACopy(const std::wstring& verb) { return verb.compare(0, std::size(kVerbPrefix) - 1, kVerbPrefix) == 0; }

// Whether any copy has an entry in any place; no command is read for it.
bool AnyCopyHasEntries() {
    for (const Place& place : kPlaces)
        for (const std::wstring& verb : ClassSubkeys(place.shell))
            if (IsEntryOfACopy(verb)) return true;
    return false;
}

std::vector<Entry> EntriesOfEveryCopy() {
    std::vector<Entry> entries;
    for (const Place& place : kPlaces) {
        for (const std::wstring& verb : ClassSubkeys(place.shell)) {
            if (!IsEntryOfACopy(verb)) continue;
            const std::wstring path = std::wstring(place.shell) + L"\\" + verb;
            entries.push_back({path, verb, ProgramOf(CommandOf(path))});
        }
    }
    return entries;
}

enum class Owner {
    ThisCopy,
    CopyOfThisCopy,  // a copy made of this one's whole folder, carrying its identity
    Another,
};

Owner OwnerOf(const Entry& entry, const std::wstring& program, const std::wstring& commandProgram,
              const std::optional<WideText>& identity) {
    if (SameProgram(entry.program, program) || SameProgram(entry.program, commandProgram)) return Owner::ThisCopy;
    if (!identity || entry.verb != VerbOf(*identity)) return Owner::Another;
    // This copy's identity, another program: moved away from there, or copied from there.
    const std::optional<WideText> there = IsFile(entry.program) ? ReadCopyIdentity(DataFolderOf(entry.program))
                                                                : std::nullopt;
    return there && there->units == identity->units ? Owner::CopyOfThisCopy : Owner::ThisCopy;
}

// The entry's keys in each place, commands first: a verb without its command would show an
// entry that does nothing.
struct WantedKey {
    std::wstring path;
    std::vector<ClassValue> values;
};

// A menu text as the shell shows it: "&" marks the next letter as the entry's access key, and
// "&&" shows one "&".
std::wstring MenuText(const std::wstring& name) {
    std::wstring text;
    for (const wchar_t unit : name) {
        if (unit == L'&') text.push_back(L'&');
        text.push_back(unit);
    }
    return text;
}

// The submenu's entries' keys, "01", "02", …: the shell lists them in the order of their
// names, which is the file's order while every name has the same number of digits.
std::wstring SubverbName(std::size_t index, std::size_t count) {
    std::wstring digits = std::to_wstring(index + 1);
    const std::size_t width = std::max<std::size_t>(2, std::to_wstring(count).size());
    return std::wstring(width - digits.size(), L'0') + digits;
}

// Without presets, one verb of each place runs the program on the item. With them, the verb
// is a cascading one (MUIVerb and an empty SubCommands: its entries are the verbs of its own
// shell key) whose first entry runs 初始化's settings and each next one a preset, the preset's
// argument before the item. The default value stays the entry's text in both forms.
std::vector<WantedKey> WantedKeys(const std::wstring& program, const WideText& identity,
                                  const std::vector<WideText>& presets, Language language) {
    std::vector<WantedKey> keys;
    // The entries speak the run's language; a start in another one rewrites them in its own.
    const WideText verbText{Word(language, IDS_MENU_VERB)};
    const std::wstring defaultEntry = Word(language, IDS_MENU_DEFAULT_ENTRY);
    const std::wstring quoted = L"\"" + program + L"\"";
    for (const Place& place : kPlaces) {
        const std::wstring verb = std::wstring(place.shell) + L"\\" + VerbOf(identity);
        const std::wstring item = std::wstring(L" \"") + place.item + L"\"";
        std::vector<ClassValue> values{{nullptr, verbText}, {L"Icon", WideText{quoted + L",0"}}};
        if (place.selection) values.push_back({L"MultiSelectModel", WideText{L"Player"}});
        if (presets.empty()) {
            keys.push_back({verb + L"\\command", {{nullptr, WideText{quoted + item}}}});
            keys.push_back({verb, values});
            continue;
        }
        const std::size_t count = presets.size() + 1;
        for (std::size_t i = 0; i < count; ++i) {
            const WideText name = i == 0 ? WideText() : presets[i - 1];
            const std::wstring subverb = verb + L"\\shell\\" + SubverbName(i, count);
            const std::wstring argument = L" \"" + PresetArgument(name).units + L"\"";
            keys.push_back({subverb + L"\\command", {{nullptr, WideText{quoted + argument + item}}}});
            std::vector<ClassValue> entry{{nullptr, WideText{i == 0 ? MenuText(defaultEntry) : MenuText(name.units)}}};
            if (place.selection) entry.push_back({L"MultiSelectModel", WideText{L"Player"}});
            keys.push_back({subverb, entry});
        }
        values.push_back({L"MUIVerb", verbText});
        values.push_back({L"SubCommands", WideText()});
        keys.push_back({verb, values});
    }
    return keys;
}

// The values the verb holds only in its cascading form.
constexpr const wchar_t* kCascadingValues[] = {L"MUIVerb", L"SubCommands"};

// Whether the key is one of the wanted keys or lies above one.
bool Wanted(const std::wstring& path, const std::vector<WantedKey>& keys) {
    for (const WantedKey& key : keys) {
        if (key.path.size() < path.size()) continue;
        const std::wstring head = key.path.substr(0, path.size());
        if (SameIgnoringCase(head, path) && (key.path.size() == path.size() || key.path[path.size()] == L'\\')) return true;
    }
    return false;
}

// Removes every key below path that is not wanted: the other form's command or submenu, the
// entries of presets that are gone. Which keys changed is told by changed and failed.
void PruneKeys(const std::wstring& path, const std::vector<WantedKey>& keys, bool& changed, bool& failed) {
    for (const std::wstring& name : ClassSubkeys(path)) {
        const std::wstring below = path + L"\\" + name;
        if (Wanted(below, keys)) PruneKeys(below, keys, changed, failed);
        else if (RemoveClassKey(below)) changed = true;
        else failed = true;
    }
}

// A data folder beside packer.exe is this copy's own; the per-user one is shared by every copy
// that cannot keep one beside itself, and an identity kept there would be all of theirs.
bool OwnDataFolder(const std::wstring& program, const WideText& dataDir) {
    return SameIgnoringCase(DataFolderOf(program).units, dataDir.units);
}

// The identity of a copy that cannot keep one of its own: drawn from its path (ignoring case),
// so every start of it finds the same, and no other copy's. Such a copy's entries do not follow
// it when it moves: it is a new copy there, and the entries of the old place are left to the
// old place's starts.
WideText IdentityOfPath(const std::wstring& program) {
    std::wstring upper = program;
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    // Two 64-bit FNV-1a hashes of different offsets: 128 bits, as an identity of its own has.
    std::uint64_t halves[2] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
    for (std::uint64_t& hash : halves)
        for (const wchar_t unit : upper) {
            hash ^= static_cast<std::uint64_t>(unit);
            hash *= 0x100000001b3ull;
        }
    std::wstring digits;
    for (const std::uint64_t hash : halves)
        for (int shift = 60; shift >= 0; shift -= 4) digits.push_back(static_cast<wchar_t>(LowerHexDigit(hash >> shift)));
    return WideText{digits};
}

bool HoldsPercent(const std::wstring& path) { return path.find(L'%') != std::wstring::npos; }

}  // namespace

std::optional<WideText> CommandProgram(const WideText& program) {
    if (!HoldsPercent(program.units)) return program;
    const std::optional<std::wstring> shortPath =
        FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
            if (size > MAXDWORD) return kBufferFailed;
            // The length without the zero when it fit, the size needed with it when not.
            const DWORD length = GetShortPathNameW(program.CStr(), buffer, static_cast<DWORD>(size));
            return length == 0 ? kBufferFailed : std::size_t{length};
        });
    if (!shortPath || shortPath->empty() || HoldsPercent(*shortPath)) return std::nullopt;
    return WideText{*shortPath};
}

MenuChange MatchExplorerMenu(bool wanted, const WideText& program, const WideText& dataDir, Language language,
                             const std::vector<WideText>& presets) {
    const std::wstring& self = program.units;
    if (self.empty()) return MenuChange::Failed;
    const std::optional<WideText> command = CommandProgram(program);
    const std::wstring runs = command ? command->units : std::wstring();
    // Without a command that runs this copy, wanting the entry can only mean removing any it has.
    const bool refused = wanted && !command;
    wanted = wanted && command;
    // Most starts neither want the entry nor find one of any copy: with nothing to remove they
    // are done after looking at the three places, without the lock or the identity's file.
    if (!wanted && !AnyCopyHasEntries()) return refused ? MenuChange::RefusedPercent : MenuChange::Unchanged;
    const UniqueHandle lock(CreateMutexW(nullptr, FALSE, kLockName));
    const MutexHold hold = HoldMutex(lock.get(), kLockWaitMs);
    if (!hold) return MenuChange::Failed;

    const bool ownDataFolder = OwnDataFolder(self, dataDir);
    std::optional<WideText> identity =
        ownDataFolder ? ReadCopyIdentity(dataDir) : std::optional<WideText>(IdentityOfPath(self));
    std::vector<Entry> own;
    bool carriedElsewhere = false;
    for (const Entry& entry : EntriesOfEveryCopy()) {
        const Owner owner = OwnerOf(entry, self, runs, identity);
        if (owner == Owner::ThisCopy) own.push_back(entry);
        carriedElsewhere = carriedElsewhere || owner == Owner::CopyOfThisCopy;
    }

    bool changed = false;
    bool failed = false;
    // An identity is made only for entries: a copy that never adds any writes no file for it.
    if (wanted && ownDataFolder && carriedElsewhere) identity = RenewCopyIdentity(dataDir);
    else if (wanted && ownDataFolder && !identity) identity = KeepCopyIdentity(dataDir);
    // A data folder given read-only (an administrator's settings for everyone) keeps no identity.
    if (wanted && !identity) identity = IdentityOfPath(self);
    for (const Entry& entry : own) {
        if (wanted && entry.verb == VerbOf(*identity)) continue;
        if (RemoveClassKey(entry.path)) changed = true;
        else failed = true;
    }
    if (wanted) {
        const std::vector<WantedKey> keys = WantedKeys(runs, *identity, presets, language);
        for (const WantedKey& key : keys) {
            const KeyMatch match = MatchClassKey(key.path, key.values);
            changed = changed || match == KeyMatch::Written;
            failed = failed || match == KeyMatch::Failed;
        }
        // Once the new form is whole, what is left of the other goes.
        for (const Place& place : kPlaces) {
            const std::wstring verb = std::wstring(place.shell) + L"\\" + VerbOf(*identity);
            PruneKeys(verb, keys, changed, failed);
            if (!presets.empty()) continue;
            for (const wchar_t* value : kCascadingValues) {
                const ValueRemoval removal = RemoveClassValue(verb, value);
                changed = changed || removal == ValueRemoval::Removed;
                failed = failed || removal == ValueRemoval::Failed;
            }
        }
    } else if (changed) {
        for (const wchar_t* parent : kParents) RemoveEmptyClassKey(parent);
    }
    if (refused) return MenuChange::RefusedPercent;
    return failed ? MenuChange::Failed : changed ? MenuChange::Changed : MenuChange::Unchanged;
}
