// Every owner of the program is one template; each alias must still release its own kind
// of resource through its own call, exactly once, whatever moves happen on the way. The
// release calls are watched through the test program's import table.
#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "cpuinfo/UniqueInterface.h"
#include "support/ImportHook.h"
#include "support/TempFolder.h"
#include "unixrun/UniqueHeapBlock.h"
#include "win/UniqueBlock.h"
#include "win/UniqueBstr.h"
#include "win/UniqueHandle.h"
#include "win/UniqueTemporaryFile.h"

namespace {

std::map<std::wstring, int> releases;

std::wstring Key(const void* value) { return std::to_wstring(reinterpret_cast<std::uintptr_t>(value)); }
std::wstring Key(std::uintptr_t value) { return std::to_wstring(value); }
std::wstring Key(const std::wstring& value) { return value; }

template <typename Signature>
Signature Original(const ImportHook*& hook) {
    return reinterpret_cast<Signature>(hook->Original());
}

const ImportHook* closeHook = nullptr;
BOOL WINAPI CountingCloseHandle(HANDLE handle) {
    ++releases[Key(handle)];
    return Original<BOOL(WINAPI*)(HANDLE)>(closeHook)(handle);
}
const ImportHook* bstrHook = nullptr;
void WINAPI CountingSysFreeString(BSTR text) {
    ++releases[Key(text)];
    Original<void(WINAPI*)(BSTR)>(bstrHook)(text);
}
const ImportHook* localHook = nullptr;
HLOCAL WINAPI CountingLocalFree(HLOCAL block) {
    ++releases[Key(block)];
    return Original<HLOCAL(WINAPI*)(HLOCAL)>(localHook)(block);
}
const ImportHook* heapHook = nullptr;
BOOL WINAPI CountingHeapFree(HANDLE heap, DWORD flags, LPVOID block) {
    ++releases[Key(block)];
    return Original<BOOL(WINAPI*)(HANDLE, DWORD, LPVOID)>(heapHook)(heap, flags, block);
}
const ImportHook* deleteHook = nullptr;
BOOL WINAPI CountingDeleteFileW(LPCWSTR path) {
    ++releases[Key(std::wstring(path))];
    return Original<BOOL(WINAPI*)(LPCWSTR)>(deleteHook)(path);
}

// A COM object of the test's own whose Release (slot 2) counts.
struct FakeInterface {
    const std::uintptr_t* table;
};
std::uint32_t STDMETHODCALLTYPE FakeRelease(std::uintptr_t self) {
    ++releases[Key(self)];
    return 0;
}
const std::uintptr_t kFakeTable[] = {0, 0, reinterpret_cast<std::uintptr_t>(&FakeRelease)};
FakeInterface fakeObjects[2] = {{kFakeTable}, {kFakeTable}};

// What each alias owns, how to make a live one and which call releases it.
struct Handles {
    using Owner = UniqueHandle;
    static const char* Dll() { return "kernel32.dll"; }
    static const char* Call() { return "CloseHandle"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingCloseHandle); }
    static const ImportHook*& Hook() { return closeHook; }
    static HANDLE Make(int) { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }
};
struct Files {
    using Owner = UniqueFileHandle;
    static const char* Dll() { return "kernel32.dll"; }
    static const char* Call() { return "CloseHandle"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingCloseHandle); }
    static const ImportHook*& Hook() { return closeHook; }
    static HANDLE Make(int) {
        static TempFolder temp;
        static int made = 0;
        const WideText path = temp / (L"file" + std::to_wstring(made++));
        return CreateFileW(path.CStr(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    }
};
struct Bstrs {
    using Owner = UniqueBstr;
    static const char* Dll() { return "oleaut32.dll"; }
    static const char* Call() { return "SysFreeString"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingSysFreeString); }
    static const ImportHook*& Hook() { return bstrHook; }
    static BSTR Make(int) { return SysAllocString(L"owned"); }
};
struct LocalBlocks {
    using Owner = UniqueLocal<wchar_t*>;
    static const char* Dll() { return "kernel32.dll"; }
    static const char* Call() { return "LocalFree"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingLocalFree); }
    static const ImportHook*& Hook() { return localHook; }
    static wchar_t** Make(int) { return static_cast<wchar_t**>(LocalAlloc(LMEM_FIXED, 16)); }
};
struct HeapBlocks {
    using Owner = UniqueHeapBlock<char>;
    static const char* Dll() { return "kernel32.dll"; }
    static const char* Call() { return "HeapFree"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingHeapFree); }
    static const ImportHook*& Hook() { return heapHook; }
    static char* Make(int) { return static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, 16)); }
};
struct TemporaryFiles {
    using Owner = UniqueTemporaryFile;
    static const char* Dll() { return "kernel32.dll"; }
    static const char* Call() { return "DeleteFileW"; }
    static void* Replacement() { return reinterpret_cast<void*>(&CountingDeleteFileW); }
    static const ImportHook*& Hook() { return deleteHook; }
    static std::wstring Make(int which) { return L"C:\\no such folder\\temporary" + std::to_wstring(which); }
};
struct Interfaces {
    using Owner = UniqueInterface;
    static const char* Dll() { return nullptr; }  // released through the object's own table
    static const char* Call() { return nullptr; }
    static void* Replacement() { return nullptr; }
    static const ImportHook*& Hook() { return closeHook; }
    static std::uintptr_t Make(int which) { return reinterpret_cast<std::uintptr_t>(&fakeObjects[which]); }
};

template <typename Kind>
class UniqueOwner : public ::testing::Test {};

using Kinds = ::testing::Types<Handles, Files, Bstrs, LocalBlocks, HeapBlocks, TemporaryFiles, Interfaces>;
TYPED_TEST_SUITE(UniqueOwner, Kinds);

TYPED_TEST(UniqueOwner, MovingOverALiveOwnerReleasesItExactlyOnce) {
    using Owner = typename TypeParam::Owner;
    std::optional<ImportHook> hook;
    if (TypeParam::Dll()) {
        hook.emplace(TypeParam::Dll(), TypeParam::Call(), TypeParam::Replacement());
        ASSERT_TRUE(hook->Installed()) << TypeParam::Call();
        TypeParam::Hook() = &*hook;
    }
    releases.clear();
    const auto first = TypeParam::Make(0);
    const auto second = TypeParam::Make(1);
    {
        Owner a(first);
        Owner b(second);
        ASSERT_TRUE(a.valid());
        a = std::move(b);
        EXPECT_EQ(releases[Key(first)], 1);
        EXPECT_EQ(releases[Key(second)], 0);
        EXPECT_FALSE(b.valid());
        Owner c(std::move(a));
        EXPECT_FALSE(a.valid());
        EXPECT_EQ(c.get(), second);
        EXPECT_EQ(releases[Key(second)], 0);
    }
    EXPECT_EQ(releases[Key(first)], 1);
    EXPECT_EQ(releases[Key(second)], 1);
    // Handed over with release(): nothing is released any more.
    const auto third = TypeParam::Make(0);
    releases.clear();
    { Owner kept(third); EXPECT_EQ(kept.release(), third); }
    EXPECT_EQ(releases[Key(third)], 0);
    if constexpr (std::is_same_v<TypeParam, Handles> || std::is_same_v<TypeParam, Files>) CloseHandle(third);
    if constexpr (std::is_same_v<TypeParam, Bstrs>) SysFreeString(third);
    if constexpr (std::is_same_v<TypeParam, LocalBlocks>) LocalFree(third);
    if constexpr (std::is_same_v<TypeParam, HeapBlocks>) HeapFree(GetProcessHeap(), 0, third);
}

// A failed CreateFile answers INVALID_HANDLE_VALUE and a failed CreateEvent null: an owner
// of either releases nothing.
TEST(UniqueOwner, InvalidValuesAreNeverReleased) {
    ImportHook hook("kernel32.dll", "CloseHandle", reinterpret_cast<void*>(&CountingCloseHandle));
    ASSERT_TRUE(hook.Installed());
    closeHook = &hook;
    releases.clear();
    { UniqueFileHandle failed(INVALID_HANDLE_VALUE); EXPECT_FALSE(failed.valid()); }
    { UniqueHandle failed(nullptr); EXPECT_FALSE(failed.valid()); }
    { UniqueFileHandle nothing; UniqueHandle none; }
    EXPECT_TRUE(releases.empty());
}

}  // namespace
