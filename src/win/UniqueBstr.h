#pragma once
// Move-only owner of a COM string: freed with SysFreeString in one place. A null BSTR
// is a valid empty string to COM, so the owner may hold null and hand it on as it is.
#include <windows.h>
#include <oleauto.h>

#include <utility>

class UniqueBstr {
public:
    UniqueBstr() = default;
    explicit UniqueBstr(BSTR text) : text_(text) {}
    UniqueBstr(const UniqueBstr&) = delete;
    UniqueBstr& operator=(const UniqueBstr&) = delete;
    UniqueBstr(UniqueBstr&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    UniqueBstr& operator=(UniqueBstr&& other) noexcept {
        if (this != &other) reset(std::exchange(other.text_, nullptr));
        return *this;
    }
    ~UniqueBstr() { reset(); }

    BSTR get() const { return text_; }
    void reset(BSTR text = nullptr) {
        const BSTR old = std::exchange(text_, text);
        if (old) SysFreeString(old);
    }

private:
    BSTR text_ = nullptr;
};
