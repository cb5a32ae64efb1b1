#pragma once
// Replaces one imported function in this test program's own import table for the hook's
// lifetime, so a test can see the calls the code under test makes into Windows (the code
// is linked into the program and calls through that table). Restored on destruction.
#include <cstdint>

class ImportHook {
public:
    ImportHook(const char* dll, const char* function, void* replacement);
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;
    ~ImportHook();

    // False when the program imports no such function.
    bool Installed() const { return slot_ != nullptr; }
    // The real function, for the replacement to forward to.
    void* Original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};
