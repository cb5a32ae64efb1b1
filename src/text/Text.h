#pragma once
// The three kinds of string the program handles. They are distinct types so that
// handing UTF-16 where code page 936 is expected (or raw bytes where text is) fails
// to compile instead of failing on a user's Chinese file name.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Code page 936 (GBK) bytes. Holds no NUL; the empty value stands for "absent".
// std::string compares through char_traits<char>, which orders bytes as unsigned values.
class Text {
public:
    Text() = default;
    explicit Text(std::string bytes) : bytes_(std::move(bytes)) { CutAtNul(); }
    explicit Text(const char* bytes) : bytes_(bytes ? bytes : "") {}
    Text(const char* bytes, std::size_t count) : bytes_(bytes, count) { CutAtNul(); }

    const std::string& Bytes() const { return bytes_; }
    const char* CStr() const { return bytes_.c_str(); }  // always NUL-terminated
    std::size_t Size() const { return bytes_.size(); }
    bool Empty() const { return bytes_.empty(); }

    Text& operator+=(const Text& other) { bytes_ += other.bytes_; return *this; }
    friend Text operator+(Text left, const Text& right) { left += right; return left; }
    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) {
        const int c = a.bytes_.compare(b.bytes_);
        return c < 0 ? std::strong_ordering::less
             : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    void CutAtNul() { bytes_.resize(std::char_traits<char>::length(bytes_.c_str())); }
    std::string bytes_;
};

// Raw bytes that may hold NUL. The empty value stands for "absent".
struct Bytes {
    std::vector<std::uint8_t> data;

    std::size_t Size() const { return data.size(); }
    bool Empty() const { return data.empty(); }
    friend bool operator==(const Bytes&, const Bytes&) = default;
};

// UTF-16 code units, exactly the text: a WideText never stores a terminating NUL unit, so
// its units compare, measure and join as they are, and CStr() hands a wide call a terminated
// string. Made from units, it keeps those before the first NUL, as a wide call reads a buffer
// it filled; only a decoded file's content (SavedText, CodePage's decoders) keeps a NUL unit
// the file holds. The empty value stands for "absent".
struct WideText {
    WideText() = default;
    explicit WideText(std::wstring text) : units(std::move(text)) {
        units.resize(std::char_traits<wchar_t>::length(units.c_str()));
    }

    std::wstring units;

    // The units' bytes, no terminator among them: a REG_SZ writer adds its own.
    std::size_t ByteCount() const { return units.size() * sizeof(wchar_t); }
    bool Empty() const { return units.empty(); }
    // For a wide call that takes a string: never null, and always terminated.
    const wchar_t* CStr() const { return units.c_str(); }
    // Null for the absent value: a wide call then receives a null pointer, as it must.
    const wchar_t* Data() const { return units.empty() ? nullptr : units.c_str(); }
    WideText& operator+=(const WideText& other) {
        units += other.units;
        return *this;
    }
    friend bool operator==(const WideText&, const WideText&) = default;
};

// a's units, then b's.
inline WideText operator+(const WideText& a, const WideText& b) { return WideText{a.units + b.units}; }

static_assert(sizeof(wchar_t) == 2, "WideText holds UTF-16 code units");
