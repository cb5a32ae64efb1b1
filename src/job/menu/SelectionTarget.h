#pragma once
// The objects an entry's class serves: the drop target that takes one selection, and the class
// factory that hands it out. Both live on the heap and are owned by their counts of references,
// which COM's stubs share: Wine gives a stub's last reference back on whichever thread ends the
// apartment last, which may be a thread of its RPC runtime after the serving thread has left,
// so no object may end before COM has let go of it.
#include <windows.h>
#include <ole2.h>

#include <atomic>
#include <optional>
#include <vector>

#include "text/Text.h"
#include "win/UniqueComReference.h"

class SelectionTarget final : public IDropTarget {
public:
    // A new target with one reference, the caller's.
    static UniqueComReference<SelectionTarget> Make();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override;

    // The dropped paths, once a drop came. Read and written on the apartment's thread only:
    // COM brings every call of a single-threaded apartment there.
    const std::optional<std::vector<WideText>>& Paths() const { return paths_; }
    // Whether nobody but the holder of one reference (the server) holds it.
    bool HeldOnlyOnce() const { return references_.load() == 1; }

private:
    SelectionTarget() = default;
    ~SelectionTarget() = default;
    std::atomic<ULONG> references_{1};
    std::optional<std::vector<WideText>> paths_;
};

class TargetFactory final : public IClassFactory {
public:
    // A new factory with one reference, the caller's, handing out the target.
    static UniqueComReference<TargetFactory> Make(const UniqueComReference<SelectionTarget>& target);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    // Lets go of the target once the class is revoked: a creation that still comes is refused.
    // On the apartment's thread, as every creation.
    void Stop() { target_.reset(); }

private:
    explicit TargetFactory(SelectionTarget* target) : target_(target) {}
    ~TargetFactory() = default;
    std::atomic<ULONG> references_{1};
    UniqueComReference<SelectionTarget> target_;
};
