#pragma once
// Room menu: this copy's entry in Explorer's menu.
// The entry 加密压缩 in Explorer's menu, for the current user only: a verb of files (*), of
// folders (Directory) and of an open folder's background (Directory\Background). On files and
// folders it names a drop target (DropTarget), a class of its own that this packer.exe serves
// out of process (Software\Classes\CLSID\{…}\LocalServer32): Explorer starts it once for the
// whole selection, however large, and drops every selected item on it (SelectionServer.h). On
// the background, a command runs the program on the open folder. No DLL runs in Explorer, no
// administrator is asked, and Explorer reads the verbs afresh each time it shows the menu.
//
// Each copy of the program has entries of its own, a verb named "packer." and its identity
// (CopyIdentity.h) in each of the three places, so two copies never write over each other's
// entries. A copy's entries are those named by its identity, and those whose command or drop
// target's server runs its own packer.exe (kept from before its data folder, and the identity
// in it, was deleted). Copies beside each other share one data folder, so one identity and
// one entry, which a start of either leaves running the copy it runs.
// Entries under its identity that run a packer.exe elsewhere are its own from before a move,
// and are pointed here; unless the packer.exe there keeps the same identity in its data
// folder: then the whole folder was copied, the entries are that copy's, and this copy takes
// a new identity of its own. A copy that keeps no data folder of its own (the per-user one,
// shared by every copy that cannot write beside itself) or cannot write its identity there (a
// complete data folder given read-only) is known by an identity drawn from its path instead.
// Entries of any copy whose program no longer exists, and their classes, go at the next start
// of any copy.
#include <optional>
#include <vector>

#include "job/words/Language.h"
#include "text/Text.h"

// What a start did to the current user's entries.
enum class MenuChange {
    Unchanged,  // they already matched: nothing was written
    Changed,
    Failed,  // some of them could not be read or written; the next start tries again
    // Wanted, but no command can run this packer.exe: its path holds "%" even in its short
    // form, and Explorer would replace what follows. The entries of files and folders start it
    // through their drop target all the same; the background of an open folder has none.
    RefusedPercent,
};

// Makes this copy's entries match 右键菜单: with wanted, they run `program` (this packer.exe,
// whose data folder is dataDir); without, every key this copy made is removed, and with them
// the keys above that hold nothing else. Entries of other copies are left as they are. Runs
// of every copy starting at once take turns at it.
// With presets (their names, in the settings file's order) each place's entry 加密压缩 opens
// a submenu instead: 默认 (初始化's settings), then each preset, each running the program with
// the preset's argument (settings/RunSettings.h), each with a class of its own. What the entries held of
// another form or of presets since removed goes; nothing is written when they match. The
// entries' texts (加密压缩, 默认) are in `language`, the run's.
MenuChange MatchExplorerMenu(bool wanted, const WideText& program, const WideText& dataDir, Language language,
                             const std::vector<WideText>& presets = {});

// The class of this copy's drop target whose server is started with that argument (a
// preset's, or none): what its entries name, by the identity they carry.
WideText ServedClass(const WideText& program, const WideText& dataDir, const WideText& argument);

// The path a command can name the program by: Explorer replaces %1, %L, %D, %V, %S, %W, %H,
// %I, %*, %~ and %0 ... %9 anywhere in a verb's command, the program's own path included,
// and has no escape for a "%". A path without "%" is taken as it is; one with it by its short
// 8.3 form, when that holds none (D:\下载资料100%\ is D:A1F~1\ on NTFS, but a short name
// keeps a "%" of the name's first letters: D:@%下载\ is D:@%~1\). Absent when neither
// will do.
std::optional<WideText> CommandProgram(const WideText& program);

