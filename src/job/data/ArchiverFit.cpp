#include "job/data/ArchiverFit.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "job/files/FileExists.h"
#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

constexpr std::uint16_t kMachineI386 = 0x014C;
constexpr std::uint16_t kMachineAmd64 = 0x8664;
constexpr std::uint16_t kMachineArm64 = 0xAA64;
// The DOS header, the PE header's offset and the COFF header fit in the first page of every
// program a linker makes.
constexpr DWORD kHeaderBytes = 4096;

std::vector<std::uint8_t> FirstBytes(const WideText& path) {
    const UniqueFileHandle file(CreateFileW(WidePathForCall(path).CStr(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    std::vector<std::uint8_t> bytes(kHeaderBytes);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), kHeaderBytes, &read, nullptr)) return {};
    bytes.resize(read);
    return bytes;
}

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) value = value << 8 | bytes[at + i - 1];
    return value;
}

// The COFF header's machine: "MZ", the PE header's offset at 0x3C, "PE\0\0", the machine.
std::optional<std::uint16_t> Machine(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 0x40 || bytes[0] != 'M' || bytes[1] != 'Z') return std::nullopt;
    const std::uint32_t pe = LittleEndian(bytes, 0x3C, 4);
    if (pe > bytes.size() - 6 || LittleEndian(bytes, pe, 4) != 0x00004550) return std::nullopt;
    return static_cast<std::uint16_t>(LittleEndian(bytes, pe + 4, 2));
}

// The file version's major number from the version resource; absent when there is none.
std::optional<unsigned> MajorVersion(const WideText& path) {
    const WideText name = WidePathForCall(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(name.CStr(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<std::uint8_t> block(size);
    if (!GetFileVersionInfoW(name.CStr(), 0, size, block.data())) return std::nullopt;
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &fixed, &length) || !fixed || length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    if (info->dwSignature != 0xFEEF04BD) return std::nullopt;
    return HIWORD(info->dwFileVersionMS);
}

}  // namespace

ArchiverFit CheckArchiver(const WideText& path) {
    if (!FileExists(path)) return ArchiverFit::Missing;
    const std::optional<std::uint16_t> machine = Machine(FirstBytes(path));
    if (!machine) return ArchiverFit::NotAProgram;
    if (*machine == kMachineI386) return ArchiverFit::Only32Bit;
    if (*machine != kMachineAmd64 && *machine != kMachineArm64) return ArchiverFit::NotAProgram;
    const std::optional<unsigned> major = MajorVersion(path);
    if (major && *major < kLowestArchiverVersion) return ArchiverFit::TooOld;
    return ArchiverFit::Fits;
}
