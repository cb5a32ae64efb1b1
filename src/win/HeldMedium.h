#pragma once
// A data object's storage as IDataObject::GetData hands it over: the receiver owns it and
// releases it once (ReleaseStgMedium), whatever kind of storage it is.
#include <windows.h>
#include <ole2.h>

class HeldMedium {
public:
    HeldMedium() = default;
    HeldMedium(const HeldMedium&) = delete;
    HeldMedium& operator=(const HeldMedium&) = delete;
    ~HeldMedium() {
        if (held_) ReleaseStgMedium(&medium_);
    }
    STGMEDIUM* Put() { return &medium_; }
    void Taken() { held_ = true; }
    HGLOBAL Global() const { return held_ && medium_.tymed == TYMED_HGLOBAL ? medium_.hGlobal : nullptr; }

private:
    STGMEDIUM medium_{};
    bool held_ = false;
};
