#pragma once
// The calling thread in COM's single-threaded apartment for the owner's lifetime. Only an entry
// that succeeded is undone: S_FALSE (the thread was in it already) counts one more entry and
// is undone too, while RPC_E_CHANGED_MODE (the thread is in the multithreaded one) entered
// nothing and leaves nothing to end.
#include <windows.h>
#include <objbase.h>

class ComApartment {
public:
    ComApartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (entered_) CoUninitialize();
    }
    bool Entered() const { return entered_; }

private:
    bool entered_;
};
