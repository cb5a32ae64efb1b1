#pragma once
// The one move-only owner of everything the program must give back to Windows: a handle,
// a COM string or interface, a block of memory, a temporary file. `Traits` names the
// resource's type, its invalid value (null for most; INVALID_HANDLE_VALUE for files, so a
// failed CreateFile can never be closed by mistake) and the one call that releases it.
// Copying is deleted: a copy would release twice.
//
//   struct Traits {
//       using Type = ...;
//       static Type Invalid();
//       static bool IsValid(const Type&);   // false for every value there is nothing to release
//       static void Release(const Type&);
//   };
#include <utility>

template <typename Traits>
class UniqueResource {
public:
    using Type = typename Traits::Type;

    UniqueResource() = default;
    explicit UniqueResource(Type value) : value_(std::move(value)) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueResource() { reset(); }

    const Type& get() const { return value_; }
    bool valid() const { return Traits::IsValid(value_); }
    explicit operator bool() const { return valid(); }
    // Hands the resource over: nothing is released here any more.
    Type release() { return std::exchange(value_, Traits::Invalid()); }
    // The one place the resource is released.
    void reset(Type value = Traits::Invalid()) {
        const Type old = std::exchange(value_, std::move(value));
        if (Traits::IsValid(old)) Traits::Release(old);
    }
    // For calls that fill an out-parameter: releases what is held first.
    Type* put() {
        reset();
        return &value_;
    }

private:
    Type value_ = Traits::Invalid();
};

// Traits of a resource held by a pointer-like value whose invalid value is null.
template <typename T, void (*ReleaseCall)(T)>
struct NullInvalidTraits {
    using Type = T;
    static Type Invalid() { return Type{}; }
    static bool IsValid(const Type& value) { return value != Type{}; }
    static void Release(const Type& value) { ReleaseCall(value); }
};
