/*
 * Takes the paths out of the data object dropped on a COM drop target, and hands that target out
 * through a class factory. Each creation that succeeds gets the same target from the factory. The
 * drag calls answer with a copy, and Drop stores the paths that the serving loop watches for
 * through Paths(). Both objects count their references and delete themselves at zero, so Make puts
 * them on the heap.
 */
#include "job/menu/SelectionTarget.h"

#include <shellapi.h>

#include <string>

#include "win/HeldMedium.h"

namespace {

// Null data or a failed GetData gives an empty list, not an absent one: Drop still stores it, so
// the server stops waiting.
std::vector<WideText> DroppedPaths(IDataObject* data) {
    std::vector<WideText> paths;
    if (!data) return paths;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    HeldMedium medium;
    if (FAILED(data->GetData(&format, medium.Put()))) return paths;
    medium.Taken();
    const HDROP drop = static_cast<HDROP>(medium.Global());
    if (!drop) return paths;
    // The index 0xFFFFFFFF asks for the number of paths instead of one of them.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length leaves out the terminating zero. For "C:\a" it is 4, the buffer gets 5 units,
        // and the resize to the 4 copied drops the zero.
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
        paths.push_back(WideText{std::move(path)});
    }
    return paths;
}

HRESULT Copies(DWORD* effect) {
    if (effect) *effect = DROPEFFECT_COPY;
    return S_OK;
}

}  // namespace

UniqueComReference<SelectionTarget> SelectionTarget::Make() { return UniqueComReference<SelectionTarget>(new SelectionTarget()); }

HRESULT STDMETHODCALLTYPE SelectionTarget::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget) ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE SelectionTarget::AddRef() { return ++references_; }

ULONG STDMETHODCALLTYPE SelectionTarget::Release() {
    // The decrement's own result is kept, as the member must not be read after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE SelectionTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) { return Copies(effect); }

HRESULT STDMETHODCALLTYPE SelectionTarget::DragOver(DWORD, POINTL, DWORD* effect) { return Copies(effect); }

HRESULT STDMETHODCALLTYPE SelectionTarget::DragLeave() { return S_OK; }

HRESULT STDMETHODCALLTYPE SelectionTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    // A second drop on a single-use object would be another selection: only the first counts.
    if (!paths_) paths_ = DroppedPaths(data);
    return Copies(effect);
}

UniqueComReference<TargetFactory> TargetFactory::Make(const UniqueComReference<SelectionTarget>& target) {
    // The factory's holder releases one reference when it ends, so one is added for it here. The
    // count goes from 1 to 2, and Stop brings it back, which HeldOnlyOnce relies on.
    target.get()->AddRef();
    return UniqueComReference<TargetFactory>(new TargetFactory(target.get()));
}

HRESULT STDMETHODCALLTYPE TargetFactory::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory) ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE TargetFactory::AddRef() { return ++references_; }

ULONG STDMETHODCALLTYPE TargetFactory::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE TargetFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // After Stop the target is null, and a late creation ends here.
    if (!target_) return CO_E_SERVER_STOPPING;
    // No object is made: QueryInterface adds the caller's reference to the shared target, or
    // refuses the interface.
    return target_.get()->QueryInterface(iid, out);
}
