/*
 * Plays Explorer's part in a drop on a COM local server: it builds the selection's data object,
 * creates the class, sends DragEnter and Drop, then waits for the server process to end.
 * DropAsExplorer returns early with a failure text when the class, the selection, the creation or
 * the server process is missing; a refused drop shows only in `dropped`. The class must already be
 * registered for the current user, since MachineClass copies it from there.
 */
#include "support/ExplorerDrop.h"

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include "support/ClassesKeys.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "text/SameIgnoringCase.h"
#include "win/ComApartment.h"
#include "win/UniqueComReference.h"
#include "win/UniqueItemList.h"
#include "win/UniqueKey.h"
#include "win/UniqueHandle.h"

namespace {

// The per-user class copied below the machine's classes for as long as it is held.
class MachineClass {
public:
    explicit MachineClass(const std::wstring& clsid) : path_(L"Software\\Classes\\CLSID\\" + clsid) {
        UniqueKey key;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(),
                            nullptr) != ERROR_SUCCESS)
            return;
        const std::wstring own = L"Software\\Classes\\CLSID\\" + clsid;
        // Copies the class's values and subkeys into the key just created. copied_ stays false
        // when either step fails, which DropAsExplorer checks before it creates anything.
        copied_ = RegCopyTreeW(HKEY_CURRENT_USER, own.c_str(), key.get()) == ERROR_SUCCESS;
    }
    MachineClass(const MachineClass&) = delete;
    MachineClass& operator=(const MachineClass&) = delete;
    // Deletes the tree whether or not the copy succeeded, so that a half-made one does not stay
    // behind.
    ~MachineClass() { RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str()); }
    bool Copied() const { return copied_; }

private:
    std::wstring path_;
    bool copied_ = false;
};

// The selection's data object, from its folder as Explorer's view has it.
bool SelectionData(const std::wstring& folder, const std::vector<std::wstring>& names,
                   UniqueComReference<IDataObject>& data, std::string& failure) {
    UniqueComReference<IShellFolder> desktop;
    // The comma stores the reason and then yields false as the returned value; the other failures
    // here do the same.
    if (FAILED(SHGetDesktopFolder(desktop.put()))) return (failure = "no desktop"), false;
    UniqueItemList folderList;
    // ParseDisplayName takes a writable string, hence the copy of the folder and, below, of each
    // name.
    std::wstring display = folder;
    if (FAILED(desktop.get()->ParseDisplayName(nullptr, nullptr, display.data(), nullptr, folderList.put(), nullptr)))
        return (failure = "the folder does not parse"), false;
    UniqueComReference<IShellFolder> parent;
    if (FAILED(desktop.get()->BindToObject(folderList.get(), nullptr, IID_IShellFolder,
                                           reinterpret_cast<void**>(parent.put()))))
        return (failure = "the folder does not bind"), false;
    // children owns the item lists and lists holds plain pointers to them, so children has to live
    // until GetUIObjectOf has returned.
    std::vector<UniqueItemList> children;
    std::vector<LPCITEMIDLIST> lists;
    for (const std::wstring& name : names) {
        std::wstring child = name;
        children.emplace_back();
        // Parsed by the folder itself, so that each item list is relative to it, as GetUIObjectOf
        // requires.
        if (FAILED(parent.get()->ParseDisplayName(nullptr, nullptr, child.data(), nullptr, children.back().put(),
                                                  nullptr)))
            return (failure = "an item does not parse: " + Utf8Of(name)), false;
        lists.push_back(children.back().get());
    }
    if (FAILED(parent.get()->GetUIObjectOf(nullptr, static_cast<UINT>(lists.size()), lists.data(), IID_IDataObject,
                                           nullptr, reinterpret_cast<void**>(data.put()))))
        return (failure = "no data object"), false;
    return true;
}

// The running process of that program, opened to be waited for.
UniqueHandle ServerProcess(const std::wstring& program) {
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    if (snapshot.get() == INVALID_HANDLE_VALUE || !Process32FirstW(snapshot.get(), &entry)) return UniqueHandle();
    do {
        // These rights are enough for the name query here and for the wait and the exit code in
        // DropAsExplorer.
        UniqueHandle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        // Some processes cannot be opened. In a do loop, continue goes on to the condition, so the
        // snapshot still advances to the next entry.
        if (!process) continue;
        wchar_t path[MAX_PATH * 4];
        // Goes in as the buffer's size in characters and comes back as the path's length without
        // its terminator.
        DWORD length = static_cast<DWORD>(std::size(path));
        if (QueryFullProcessImageNameW(process.get(), 0, path, &length) &&
            SameIgnoringCase(std::wstring(path, length), program))
            return process;
    } while (Process32NextW(snapshot.get(), &entry));
    return UniqueHandle();
}

}  // namespace

std::optional<std::wstring> DropTargetClassOf(const std::wstring& verb) {
    return StringValue(verb + L"\\DropTarget", L"CLSID");
}

DropResult DropAsExplorer(const std::wstring& clsid, const std::wstring& folder, const std::vector<std::wstring>& names,
                          const std::wstring& program, unsigned timeoutMs) {
    DropResult result;
    // Declared first and so destroyed last: the COM references below are released while the
    // apartment still exists.
    const ComApartment apartment;
    const MachineClass machine(clsid);
    CLSID id{};
    if (!machine.Copied() || FAILED(CLSIDFromString(clsid.c_str(), &id))) return (result.failure = "no class"), result;
    UniqueComReference<IDataObject> data;
    if (!SelectionData(folder, names, data, result.failure)) return result;
    // Lives outside the block, because the process is waited for after the target has been
    // released.
    UniqueHandle server;
    {
        // The target is released at the end of this block, before the wait: a local server
        // normally keeps running while a client holds a reference to it.
        UniqueComReference<IDropTarget> target;
        const HRESULT created = CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER, IID_IDropTarget,
                                                 reinterpret_cast<void**>(target.put()));
        result.created = SUCCEEDED(created);
        // The code appears as a signed decimal: 0x80040154 (class not registered) reads
        // -2147221164.
        if (!result.created) return (result.failure = "CoCreateInstance " + std::to_string(created)), result;
        // Opened before the drop, since the server may end soon after it; an open handle keeps the
        // exit code readable once the process is gone.
        server = ServerProcess(program);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
        const POINTL point{0, 0};
        result.dropped = SUCCEEDED(target.get()->DragEnter(data.get(), MK_LBUTTON, point, &effect)) &&
                         SUCCEEDED(target.get()->Drop(data.get(), MK_LBUTTON, point, &effect));
    }
    if (!server) return (result.failure = "no server process found"), result;
    DWORD exitCode = 0;
    if (WaitForSingleObject(server.get(), timeoutMs) == WAIT_OBJECT_0 && GetExitCodeProcess(server.get(), &exitCode))
        result.exitCode = static_cast<long>(exitCode);
    return result;
}

void RemoveVerbAndItsClasses(const std::wstring& verb) {
    // The verb's own path comes first, then one level of entries below its shell key. Their
    // classes are deleted before the verb, because its keys are the only place here that names
    // them.
    std::vector<std::wstring> verbs{verb};
    for (const std::wstring& entry : Subkeys(verb + L"\\shell")) verbs.push_back(verb + L"\\shell\\" + entry);
    for (const std::wstring& path : verbs)
        if (const std::optional<std::wstring> clsid = DropTargetClassOf(path))
            RegDeleteTreeW(HKEY_CURRENT_USER, UnderClasses(L"CLSID\\" + *clsid).c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER, UnderClasses(verb).c_str());
}
