#pragma once
// What a copy of the program is known by among the Explorer entries of every copy: 32
// hexadecimal digits kept in its data folder, made the first time the copy adds its entries.
// The data folder goes where packer.exe goes, so a moved copy keeps its identity and finds its
// entries still pointing at the old place; a path would change with every move.
#include <optional>

#include "text/Text.h"

// The identity kept in a data folder (a UTF-16 path with its trailing backslash); absent when
// there is none, or the file holds anything but the 32 digits (blanks and line ends around
// them aside, which an editor may add).
std::optional<WideText> ReadCopyIdentity(const WideText& dataFolder);

// The identity kept in dataDir, made and kept there first when there is none. Of runs making
// one at the same moment, the identity kept first is every run's.
std::optional<WideText> KeepCopyIdentity(const WideText& dataDir);

// A new identity in place of the one kept in dataDir: for a copy whose whole folder was
// copied, which finds its identity carried by the copy it was made from.
std::optional<WideText> RenewCopyIdentity(const WideText& dataDir);

// The identity of a copy that cannot keep one of its own: drawn from its path (ignoring case),
// so every start of it finds the same, and no other copy's. Such a copy's entries do not follow
// it when it moves: it is a new copy there, and the entries of the old place go as those of a
// deleted copy do (ExplorerMenu.h).
WideText IdentityOfPath(const WideText& program);

// The class of the drop target that an entry of this identity names, its server started with
// that argument (a preset's, or none): "{…}" as the registry spells a class. Drawn from the
// two, so the entry's start and the server it starts find the same one without asking the
// registry; another copy's identity never gives it.
WideText EntryClass(const WideText& identity, const WideText& argument);
