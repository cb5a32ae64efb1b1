#pragma once
// What Explorer does when the user chooses an entry that names a drop target on a selection:
// it reads the verb's DropTarget class, creates the class out of process (COM starts its
// LocalServer32 with -Embedding), hands it the selection as the items' folder's data object
// (IShellFolder::GetUIObjectOf, whose CF_HDROP lists the paths) and calls DragEnter and Drop.
#include <optional>
#include <string>
#include <vector>

// The class a verb's DropTarget names ("{…}"), the verb's path below Software\Classes; absent
// when it has none.
std::optional<std::wstring> DropTargetClassOf(const std::wstring& verb);

// What came of one drop: whether the class was created and took the drop, and the exit code of
// the server (the program at `program`) once it ended; -1 when it did not end in time.
struct DropResult {
    bool created = false;
    bool dropped = false;
    long exitCode = -1;
    std::string failure;  // what went wrong, for the assertion's message
};

// Drops the items (names in the folder, a Windows path, in the selection's order) on the
// class, as Explorer does, and waits for its server `program` to end. Wine 8.0's ole32 looks
// classes up under HKEY_LOCAL_MACHINE only, where Windows merges the user's classes: the
// per-user class is copied there for the creation and removed again afterwards.
DropResult DropAsExplorer(const std::wstring& clsid, const std::wstring& folder, const std::vector<std::wstring>& names,
                          const std::wstring& program, unsigned timeoutMs = 300000);

// Removes a verb and the classes its drop targets (its own, its submenu's) name: what a test
// that failed half-way leaves behind.
void RemoveVerbAndItsClasses(const std::wstring& verb);
