#pragma once
// A class object registered for other processes (CoRegisterClassObject, as a local server),
// revoked by its owner or earlier by Revoke.
#include <windows.h>
#include <objbase.h>

class ClassRegistration {
public:
    ClassRegistration(const CLSID& clsid, IUnknown* factory) {
        registered_ = SUCCEEDED(
            CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &cookie_));
    }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration() { Revoke(); }
    bool Registered() const { return registered_; }
    void Revoke() {
        if (registered_) CoRevokeClassObject(cookie_);
        registered_ = false;
    }

private:
    DWORD cookie_ = 0;
    bool registered_ = false;
};
