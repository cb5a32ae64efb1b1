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
#include "job/settings/SettingsFile.h"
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

// Starts of several copies at once match the entries in turn, so that a copied folder takes
// one new identity and no start reads what another is half-way through writing.
constexpr wchar_t kLockName[] = L"Local\\packer-explorer-menu";
// The holder only reads and writes a few keys; a start that cannot get the lock in this time
// leaves the entries to the next start rather than hang.
constexpr DWORD kLockWaitMs = 10000;

// Where the entry shows. Where items are selected, the verb names a drop target (its
// DropTarget key): Explorer creates the class out of process, which starts this packer.exe as
// its server, and drops the whole selection on it at once, with no limit to its size; a
// verb's command would be started once per item, for 100 of them at most. The background of
// an open folder hands over one folder, that folder (%V; %1 names nothing there), by command.
struct Place {
    const wchar_t* shell;
    bool selection;  // several items can be selected at once: the drop target
};
constexpr Place kPlaces[] = {
    {L"*\\shell", true},
    {L"Directory\\shell", true},
    {L"Directory\\Background\\shell", false},
};
constexpr wchar_t kBackgroundItem[] = L" \"%V\"";
// The classes of the drop targets, below Software\Classes.
constexpr wchar_t kClasses[] = L"CLSID";
// What a class is called where the registry shows it.
constexpr wchar_t kClassText[] = L"packer 加密压缩";

// The keys above the verbs, which a start may have created: they go once they hold nothing
// else, deepest first.
constexpr const wchar_t* kParents[] = {
    L"*\\shell", L"*", L"Directory\\Background\\shell", L"Directory\\Background", L"Directory\\shell", L"Directory", kClasses,
};

// An entry of some copy, as found.
struct Entry {
    std::wstring path;     // the verb's key, below Software\Classes
    std::wstring verb;     // its name
    std::wstring program;  // the program its command or its drop target's server runs
    std::vector<std::wstring> classes;  // the classes of its drop targets, "{…}"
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

std::wstring ClassKey(const std::wstring& clsid) { return std::wstring(kClasses) + L"\\" + clsid; }

// The class a verb's drop target names; absent for a verb without one.
std::optional<WideText> DropTargetClass(const std::wstring& verb) {
    return ReadClassValue(verb + L"\\DropTarget", L"CLSID");
}

// The verb and, for a cascading one, its entries.
std::vector<std::wstring> VerbAndEntries(const std::wstring& verb) {
    std::vector<std::wstring> verbs{verb};
    for (const std::wstring& entry : ClassSubkeys(verb + L"\\shell")) verbs.push_back(verb + L"\\shell\\" + entry);
    return verbs;
}

// An entry as its keys hold it, read in one pass over the verb and its entries: the classes of
// every drop target, and the program of the first that has a start, its command or else its drop
// target's server; none for a verb without a start.
Entry EntryAt(const std::wstring& path, const std::wstring& verb) {
    Entry entry{path, verb, {}, {}};
    std::optional<WideText> start;
    for (const std::wstring& key : VerbAndEntries(path)) {
        const std::optional<WideText> command = start ? std::nullopt : ReadClassValue(key + L"\\command", nullptr);
        const std::optional<WideText> clsid = DropTargetClass(key);
        if (clsid) entry.classes.push_back(clsid->units);
        if (start) continue;
        if (command) start = command;
        else if (clsid) start = ReadClassValue(ClassKey(clsid->units) + L"\\LocalServer32", nullptr);
    }
    entry.program = ProgramOf(start ? start->units : std::wstring());
    return entry;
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
            entries.push_back(EntryAt(path, verb));
        }
    }
    return entries;
}

enum class Owner {
    ThisCopy,
    CopyOfThisCopy,  // a copy made of this one's whole folder, carrying its identity
    Gone,  // a copy deleted since: its program is no more, and its entries would start nothing
    // A copy beside this one, sharing its data folder and so its identity (packer.exe beside
    // packer（仅存储）.exe): the one entry of both, which either may run; its presets' entries
    // name their preset by argument, whichever program they start.
    SharingTheDataFolder,
    Another,
};

Owner OwnerOf(const Entry& entry, const std::wstring& program, const std::wstring& commandProgram,
              const std::optional<WideText>& identity) {
    if (SameProgram(entry.program, program) || SameProgram(entry.program, commandProgram)) return Owner::ThisCopy;
    const bool exists = !entry.program.empty() && IsFile(entry.program);
    // Only an entry that names its program is known to start nothing: one that names none (a key
    // its own copy could not finish writing) is left to that copy's next start.
    if (!identity || entry.verb != VerbOf(*identity))
        return entry.program.empty() || exists ? Owner::Another : Owner::Gone;
    if (exists && SameIgnoringCase(ParentFolder(WideText{entry.program}).units, ParentFolder(WideText{program}).units))
        return Owner::SharingTheDataFolder;
    // This copy's identity, another program: moved away from there, or copied from there.
    const std::optional<WideText> there = exists ? ReadCopyIdentity(DataFolderOf(entry.program)) : std::nullopt;
    return there && there->units == identity->units ? Owner::CopyOfThisCopy : Owner::ThisCopy;
}

// The entry's keys, what they start first: a class before the drop target naming it, a
// command or a drop target before its verb, which would otherwise show an entry that does nothing.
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

// One entry that starts the program with an argument (a preset's, or none). Where items are
// selected it names the drop target whose server is this packer.exe, started with the
// argument (the class's LocalServer32, which COM starts as it stands, "%" and all, adding
// -Embedding); on a background it is the command, run on the open folder by the path that
// Explorer leaves as it is.
void AddEntryStart(std::vector<WantedKey>& keys, const std::wstring& verb, const Place& place,
                   const std::wstring& argument, const WideText& identity, const std::wstring& self,
                   const std::wstring& runs) {
    const std::wstring suffix = argument.empty() ? std::wstring() : L" \"" + argument + L"\"";
    if (!place.selection) {
        keys.push_back({verb + L"\\command", {{nullptr, WideText{L"\"" + runs + L"\"" + suffix + kBackgroundItem}}}});
        return;
    }
    const std::wstring clsid = EntryClass(identity, WideText{argument}).units;
    keys.push_back({ClassKey(clsid), {{nullptr, WideText{kClassText}}}});
    keys.push_back({ClassKey(clsid) + L"\\LocalServer32", {{nullptr, WideText{L"\"" + self + L"\"" + suffix}}}});
    keys.push_back({verb + L"\\DropTarget", {{L"CLSID", WideText{clsid}}}});
}

// Without presets, one verb of each place runs the program on what Explorer hands it. With
// them, the verb is a cascading one (MUIVerb and an empty SubCommands: its entries are the
// verbs of its own shell key) whose first entry runs 初始化's settings and each next one a
// preset, by the preset's argument. The default value stays the entry's text in both forms.
// Without a command that Explorer leaves working (runs empty) the background has no entry.
std::vector<WantedKey> WantedKeys(const std::wstring& self, const std::wstring& runs, const WideText& identity,
                                  const std::vector<WideText>& presets, Language language) {
    std::vector<WantedKey> keys;
    // The entries speak the run's language; a start in another one rewrites them in its own.
    const WideText verbText{Word(language, IDS_MENU_VERB)};
    const std::wstring defaultEntry = Word(language, IDS_MENU_DEFAULT_ENTRY);
    for (const Place& place : kPlaces) {
        if (!place.selection && runs.empty()) continue;
        const std::wstring verb = std::wstring(place.shell) + L"\\" + VerbOf(identity);
        std::vector<ClassValue> values{{nullptr, verbText},
                                       {L"Icon", WideText{L"\"" + self + L"\",0"}}};
        // A drop target takes any number of items; the model says so to the shell.
        if (place.selection) values.push_back({L"MultiSelectModel", WideText{L"Player"}});
        if (presets.empty()) {
            AddEntryStart(keys, verb, place, std::wstring(), identity, self, runs);
            keys.push_back({verb, values});
            continue;
        }
        const std::size_t count = presets.size() + 1;
        for (std::size_t i = 0; i < count; ++i) {
            const WideText name = i == 0 ? WideText() : presets[i - 1];
            const std::wstring subverb = verb + L"\\shell\\" + SubverbName(i, count);
            AddEntryStart(keys, subverb, place, PresetArgument(name).units, identity, self, runs);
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

// What matching the entries did to the registry.
struct MenuOutcome {
    bool changed = false;
    bool failed = false;
    void Removed(bool removed) { (removed ? changed : failed) = true; }
    void Matched(KeyMatch match) {
        changed = changed || match == KeyMatch::Written;
        failed = failed || match == KeyMatch::Failed;
    }
};

// A class key that is not there needs no removing: the places of one entry share its class.
void RemoveClass(const std::wstring& clsid, MenuOutcome& outcome) {
    if (ClassKeyExists(ClassKey(clsid))) outcome.Removed(RemoveClassKey(ClassKey(clsid)));
}

// The entry's verb, and first the classes it names: no class stays behind to start a program.
void RemoveEntry(const Entry& entry, MenuOutcome& outcome) {
    for (const std::wstring& clsid : entry.classes) RemoveClass(clsid, outcome);
    outcome.Removed(RemoveClassKey(entry.path));
}

// Writes the entry's keys, then removes what is left of another form: the other form's command
// or submenu, the entries and classes of presets that are gone, the background's verb when it
// has no command now.
void WriteEntries(const std::wstring& self, const std::wstring& runs, const WideText& identity,
                  const std::vector<WideText>& presets, const std::vector<std::wstring>& classesBefore,
                  Language language, MenuOutcome& outcome) {
    const std::vector<WantedKey> keys = WantedKeys(self, runs, identity, presets, language);
    for (const WantedKey& key : keys) outcome.Matched(MatchClassKey(key.path, key.values));
    for (const Place& place : kPlaces) {
        const std::wstring verb = std::wstring(place.shell) + L"\\" + VerbOf(identity);
        if (!Wanted(verb, keys)) {
            if (ClassKeyExists(verb)) outcome.Removed(RemoveClassKey(verb));
            continue;
        }
        PruneKeys(verb, keys, outcome.changed, outcome.failed);
        if (!presets.empty()) continue;
        for (const wchar_t* value : kCascadingValues) {
            const ValueRemoval removal = RemoveClassValue(verb, value);
            outcome.changed = outcome.changed || removal == ValueRemoval::Removed;
            outcome.failed = outcome.failed || removal == ValueRemoval::Failed;
        }
    }
    for (const std::wstring& clsid : classesBefore)
        if (!Wanted(ClassKey(clsid), keys)) RemoveClass(clsid, outcome);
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

WideText ServedClass(const WideText& program, const WideText& dataDir, const WideText& argument) {
    std::optional<WideText> identity;
    if (OwnDataFolder(program.units, dataDir)) identity = ReadCopyIdentity(dataDir);
    return EntryClass(identity ? *identity : IdentityOfPath(program), argument);
}

MenuChange MatchExplorerMenu(bool wanted, const WideText& program, const WideText& dataDir, Language language,
                             const std::vector<WideText>& presets) {
    const std::wstring& self = program.units;
    if (self.empty()) return MenuChange::Failed;
    // Most starts neither want the entry nor find one of any copy: with nothing to remove they
    // are done after looking at the three places, without the lock, the identity's file or the
    // program's short path.
    if (!wanted && !AnyCopyHasEntries()) return MenuChange::Unchanged;
    const std::optional<WideText> command = CommandProgram(program);
    const std::wstring runs = command ? command->units : std::wstring();
    // The drop targets' servers are started by a path nothing rewrites: only the background's
    // command needs a path without "%", and only it is left out without one.
    const bool refused = wanted && !command;
    const UniqueHandle lock(CreateMutexW(nullptr, FALSE, kLockName));
    const MutexHold hold = HoldMutex(lock.get(), kLockWaitMs);
    if (!hold) return MenuChange::Failed;

    const bool ownDataFolder = OwnDataFolder(self, dataDir);
    std::optional<WideText> identity =
        ownDataFolder ? ReadCopyIdentity(dataDir) : std::optional<WideText>(IdentityOfPath(program));
    std::vector<Entry> own;
    std::vector<Entry> gone;
    bool carriedElsewhere = false;
    // The program the entry starts: this one, or the copy beside it whose entry it already is,
    // which no start of either then rewrites.
    std::wstring serving = self;
    for (const Entry& entry : EntriesOfEveryCopy()) {
        const Owner owner = OwnerOf(entry, self, runs, identity);
        if (owner == Owner::ThisCopy || owner == Owner::SharingTheDataFolder) own.push_back(entry);
        if (owner == Owner::SharingTheDataFolder && !entry.classes.empty()) serving = entry.program;
        if (owner == Owner::Gone) gone.push_back(entry);
        carriedElsewhere = carriedElsewhere || owner == Owner::CopyOfThisCopy;
    }
    const std::optional<WideText> servingCommand =
        serving == self ? command : CommandProgram(WideText{serving});

    MenuOutcome outcome;
    // An identity is made only for entries: a copy that never adds any writes no file for it.
    if (wanted && ownDataFolder && carriedElsewhere) identity = RenewCopyIdentity(dataDir);
    else if (wanted && ownDataFolder && !identity) identity = KeepCopyIdentity(dataDir);
    // A data folder given read-only (an administrator's settings for everyone) keeps no identity.
    if (wanted && !identity) identity = IdentityOfPath(program);
    for (const Entry& entry : gone) RemoveEntry(entry, outcome);
    std::vector<std::wstring> ownClasses;
    for (const Entry& entry : own) {
        ownClasses.insert(ownClasses.end(), entry.classes.begin(), entry.classes.end());
        if (!wanted || entry.verb != VerbOf(*identity)) RemoveEntry(entry, outcome);
    }
    if (wanted)
        WriteEntries(serving, servingCommand ? servingCommand->units : std::wstring(), *identity, presets, ownClasses,
                     language, outcome);
    else if (outcome.changed)
        for (const wchar_t* parent : kParents) RemoveEmptyClassKey(parent);
    if (refused && !outcome.failed) return MenuChange::RefusedPercent;
    return outcome.failed ? MenuChange::Failed : outcome.changed ? MenuChange::Changed : MenuChange::Unchanged;
}
