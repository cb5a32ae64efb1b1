#include "job/menu/SelectionServer.h"

#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>

#include "text/SameIgnoringCase.h"
#include "win/ClassRegistration.h"
#include "win/ComApartment.h"
#include "win/HeldMedium.h"
#include "win/PumpMessages.h"

namespace {

std::vector<WideText> DroppedPaths(IDataObject* data) {
    std::vector<WideText> paths;
    if (!data) return paths;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    HeldMedium medium;
    if (FAILED(data->GetData(&format, medium.Put()))) return paths;
    medium.Taken();
    const HDROP drop = static_cast<HDROP>(medium.Global());
    if (!drop) return paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
        paths.push_back(WideText{std::move(path)});
    }
    return paths;
}

// Both objects live on the server's stack for as long as it serves, and are disconnected from
// every caller before they go: their counts of references only answer what COM asks.
class SelectionTarget final : public IDropTarget {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget) ? this : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return references_ > 1 ? --references_ : (references_ = 1); }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Copies(effect); }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override { return Copies(effect); }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        // A second drop on a single-use object would be another selection: only the first counts.
        if (!paths_) paths_ = DroppedPaths(data);
        return Copies(effect);
    }
    const std::optional<std::vector<WideText>>& Paths() const { return paths_; }
    // Whether every caller has let go of it: only its own reference is left.
    bool LetGo() const { return references_ == 1; }

private:
    static HRESULT Copies(DWORD* effect) {
        if (effect) *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    ULONG references_ = 1;
    std::optional<std::vector<WideText>> paths_;
};

class TargetFactory final : public IClassFactory {
public:
    explicit TargetFactory(SelectionTarget& target) : target_(target) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory) ? this : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (out) *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return target_.QueryInterface(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    SelectionTarget& target_;
};

// Serves the calls that reach the apartment until the condition holds or the time is up.
template <typename Condition>
void ServeUntil(const Condition& condition, unsigned waitMs) {
    const ULONGLONG deadline = GetTickCount64() + waitMs;
    while (!condition()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
}

// Explorer lets go at once; one that does not is not waited for longer than this.
constexpr unsigned kLetGoWaitMs = 5000;

}  // namespace

bool StartedByCom(const std::vector<WideText>& arguments) {
    if (arguments.empty()) return false;
    const std::wstring& last = arguments.back().units;
    return SameIgnoringCase(last, std::wstring(L"-Embedding")) || SameIgnoringCase(last, std::wstring(L"/Embedding"));
}

std::optional<std::vector<WideText>> ServeOneDrop(const WideText& clsid, unsigned waitMs) {
    CLSID id{};
    const ComApartment apartment;
    if (!apartment.Entered() || FAILED(CLSIDFromString(clsid.CStr(), &id))) return std::nullopt;
    SelectionTarget target;
    TargetFactory factory(target);
    ClassRegistration registration(id, &factory);
    if (!registration.Registered()) return std::nullopt;
    ServeUntil([&] { return target.Paths().has_value(); }, waitMs);
    registration.Revoke();
    // The caller lets go of the object once Drop has returned, and that Release still comes to
    // this apartment: it is served before the objects and the apartment go, as a server ends
    // once its objects are released, rather than left to a disconnected stub.
    if (target.Paths()) ServeUntil([&] { return target.LetGo(); }, kLetGoWaitMs);
    // Whatever a caller still holds reaches nothing once the objects are gone.
    CoDisconnectObject(&target, 0);
    CoDisconnectObject(&factory, 0);
    return target.Paths();
}
