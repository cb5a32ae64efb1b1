#include "job/menu/CopyIdentity.h"

#include <windows.h>
#include <objbase.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "job/data/DataFileNames.h"
#include "job/files/FileExists.h"
#include "job/files/WriteNewFile.h"
#include "text/AsciiLetters.h"
#include "text/Blank.h"
#include "text/CodePage.h"
#include "text/Digits.h"
#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

constexpr std::size_t kDigits = 32;
// Far more than the digits and what an editor adds around them: a larger file is no identity.
constexpr DWORD kLargestFile = 256;

std::optional<WideText> IdentityIn(const std::string& file) {
    const std::string_view bytes = WithoutBlanksAround(std::string_view(file), IsBlankOrLineEnd);
    if (bytes.size() != kDigits) return std::nullopt;
    std::wstring digits;
    for (const char c : bytes) {
        if (!IsHexDigit(c)) return std::nullopt;
        // One spelling, so that an identity compares equal to itself whatever case it was kept in.
        digits.push_back(AsciiLower(static_cast<unsigned char>(c)));
    }
    return WideText{digits};
}

// 128 random bits, as a GUID carries them: two copies never draw the same.
std::optional<std::string> NewIdentityDigits() {
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
    std::uint8_t bytes[16];
    static_assert(sizeof bytes == sizeof guid);
    std::memcpy(bytes, &guid, sizeof bytes);
    std::string digits;
    for (const std::uint8_t byte : bytes) {
        digits.push_back(LowerHexDigit(byte >> 4));
        digits.push_back(LowerHexDigit(byte));
    }
    return digits;
}

WideText IdentityFile(const WideText& dataDir) { return dataDir + WideText{kMenuIdentityFileName}; }

}  // namespace

std::optional<WideText> ReadCopyIdentity(const WideText& dataFolder) {
    const WideText path = IdentityFile(dataFolder);
    const UniqueFileHandle file(CreateFileW(WidePathForCall(path).Data(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes(kLargestFile + 1, '\0');
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got > kLargestFile)
        return std::nullopt;
    bytes.resize(got);
    return IdentityIn(bytes);
}

std::optional<WideText> KeepCopyIdentity(const WideText& dataDir) {
    if (std::optional<WideText> kept = ReadCopyIdentity(dataDir)) return kept;
    const std::optional<std::string> digits = NewIdentityDigits();
    if (!digits) return std::nullopt;
    const std::vector<std::uint8_t> bytes(digits->begin(), digits->end());
    // A file that is there but holds no identity (the user's edit) is replaced; a missing one
    // is written only while it is still missing, so a run that made one first is not overruled.
    if (FileExists(IdentityFile(dataDir))) ReplaceWholeFile(IdentityFile(dataDir), bytes);
    else WriteNewFile(IdentityFile(dataDir), bytes);
    return ReadCopyIdentity(dataDir);
}

std::optional<WideText> RenewCopyIdentity(const WideText& dataDir) {
    const std::optional<std::string> digits = NewIdentityDigits();
    if (!digits || !ReplaceWholeFile(IdentityFile(dataDir), std::vector<std::uint8_t>(digits->begin(), digits->end())))
        return std::nullopt;
    return ReadCopyIdentity(dataDir);
}

namespace {

// Two 64-bit FNV-1a hashes of different offsets: 128 bits, as an identity of its own has.
std::wstring DigitsDrawnFrom(const std::wstring& text) {
    std::uint64_t halves[2] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
    for (std::uint64_t& hash : halves)
        for (const wchar_t unit : text) {
            hash ^= static_cast<std::uint64_t>(unit);
            hash *= 0x100000001b3ull;
        }
    std::wstring digits;
    for (const std::uint64_t hash : halves)
        for (int shift = 60; shift >= 0; shift -= 4) digits.push_back(static_cast<wchar_t>(LowerHexDigit(hash >> shift)));
    return digits;
}

}  // namespace

WideText IdentityOfPath(const WideText& program) {
    std::wstring upper = program.units;
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return WideText{DigitsDrawnFrom(upper)};
}

WideText EntryClass(const WideText& identity, const WideText& argument) {
    // "|" is in no identity's digits, so identity and argument never run into each other.
    const std::wstring digits = DigitsDrawnFrom(identity.units + L"|" + argument.units);
    return WideText{L"{" + digits.substr(0, 8) + L"-" + digits.substr(8, 4) + L"-" + digits.substr(12, 4) + L"-" +
                    digits.substr(16, 4) + L"-" + digits.substr(20) + L"}"};
}
