#include "job/publish/ArchiveWalk.h"

#include <algorithm>
#include <array>
#include <vector>

#include "job/publish/ArchiveBytes.h"

namespace {

constexpr std::size_t kIvBytes = 16;
constexpr std::size_t kCipherBlock = 16;
// A file's header with its encryption record and a name of a few dozen characters takes
// about seven blocks.
constexpr std::size_t kBlocksAhead = 8;
// The CRC32 and the longest size field a header starts with.
constexpr std::size_t kHeaderStartBytes = 7;

// A header read at a place: its bytes (decrypted), what they say, and where they end.
struct ReadHeader {
    std::vector<std::uint8_t> bytes;
    BlockHeader block;
    std::uint64_t end = 0;
};

std::optional<ReadHeader> ReadClearHeader(ArchiveBytes& archive, std::uint64_t at) {
    const std::size_t start = static_cast<std::size_t>(std::min<std::uint64_t>(kHeaderStartBytes, archive.size - at));
    const auto first = BytesAt(archive, at, start);
    if (!first) return std::nullopt;
    const std::optional<std::size_t> length = HeaderLength(*first);
    if (!length) return std::nullopt;
    const auto bytes = BytesAt(archive, at, *length);
    if (!bytes) return std::nullopt;
    const std::optional<BlockHeader> block = ReadBlockHeader(*bytes);
    if (!block) return std::nullopt;
    return ReadHeader{std::vector<std::uint8_t>(bytes->begin(), bytes->end()), *block, at + *length};
}

// An encrypted header: its initial value, then as many cipher blocks as most headers take,
// decrypted in one call; a longer header's further blocks in a second one, chained from the
// last block of the first (each call costs a step into Wine's Unix side; a block more or
// less, nothing).
std::optional<ReadHeader> ReadEncryptedHeader(ArchiveBytes& archive, std::uint64_t at, const HeaderKey& key) {
    if (archive.size - at < kIvBytes + kCipherBlock) return std::nullopt;
    const std::size_t ahead = static_cast<std::size_t>(
        std::min<std::uint64_t>(kBlocksAhead * kCipherBlock, (archive.size - at - kIvBytes) / kCipherBlock * kCipherBlock));
    const auto start = BytesAt(archive, at, kIvBytes + ahead);
    if (!start) return std::nullopt;
    std::array<std::uint8_t, kIvBytes> iv{};
    std::array<std::uint8_t, kCipherBlock> chain{};
    std::copy(start->begin(), start->begin() + kIvBytes, iv.begin());
    std::copy(start->end() - kCipherBlock, start->end(), chain.begin());
    std::optional<std::vector<std::uint8_t>> plain = DecryptHeader(key, iv, start->subspan(kIvBytes));
    if (!plain) return std::nullopt;
    const std::optional<std::size_t> length = HeaderLength(*plain);
    if (!length) return std::nullopt;
    const std::size_t padded = (*length + kCipherBlock - 1) / kCipherBlock * kCipherBlock;
    if (padded > ahead) {
        const auto rest = BytesAt(archive, at + kIvBytes + ahead, padded - ahead);
        if (!rest) return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> more = DecryptHeader(key, chain, *rest);
        if (!more) return std::nullopt;
        plain->insert(plain->end(), more->begin(), more->end());
    }
    const std::optional<BlockHeader> block = ReadBlockHeader(*plain);
    if (!block) return std::nullopt;
    return ReadHeader{std::move(*plain), *block, at + kIvBytes + padded};
}

// The key of the archive encryption header, derived unless the key holds it already.
bool TakeKey(const ReadHeader& header, const Bytes& password, HeaderKey& key) {
    if (header.block.type != static_cast<std::uint64_t>(BlockType::Encryption) || header.block.dataSize != 0)
        return false;
    const std::optional<EncryptionFields> fields = ReadEncryptionFields(header.bytes, header.block);
    if (!fields) return false;
    if (key.key && key.salt == fields->salt && key.log2Count == fields->log2Count) return true;
    return DeriveHeaderKey(key, password, fields->salt, fields->log2Count);
}

// After the end block: nothing, or zero bytes before another volume.
bool EndsTheFile(ArchiveBytes& archive, std::uint64_t at, bool moreVolumes) {
    while (at < archive.size) {
        if (!moreVolumes) return false;
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(archive.size - at, 64 * 1024));
        const auto rest = BytesAt(archive, at, count);
        if (!rest || std::any_of(rest->begin(), rest->end(), [](std::uint8_t byte) { return byte != 0; }))
            return false;
        at += count;
    }
    return true;
}

}  // namespace

std::optional<WalkedArchive> WalkArchive(const WideText& path, const Bytes& password, HeaderKey& key,
                                         const std::function<void(const BlockPlace&)>& seen) {
    std::optional<ArchiveBytes> archive = OpenArchiveBytes(path);
    if (!archive) return std::nullopt;
    const auto signature = BytesAt(*archive, 0, kRar5Signature.size());
    if (!signature || !std::equal(signature->begin(), signature->end(), kRar5Signature.begin())) return std::nullopt;
    std::uint64_t at = kRar5Signature.size();
    const bool encrypted = !password.Empty();
    if (encrypted) {
        const std::optional<ReadHeader> header = ReadClearHeader(*archive, at);
        if (!header || !TakeKey(*header, password, key)) return std::nullopt;
        if (seen) seen(BlockPlace{header->block.type, at, header->end, header->end});
        at = header->end;
    }
    WalkedArchive walked;
    for (bool first = true;; first = false) {
        const std::optional<ReadHeader> header =
            encrypted ? ReadEncryptedHeader(*archive, at, key) : ReadClearHeader(*archive, at);
        if (!header || header->block.dataSize > archive->size - header->end) return std::nullopt;
        const std::uint64_t end = header->end + header->block.dataSize;
        if (seen) seen(BlockPlace{header->block.type, at, header->end, end});
        const auto type = static_cast<BlockType>(header->block.type);
        // The main archive header comes first and once; an encryption header only before it.
        if (first != (type == BlockType::Main) || type == BlockType::Encryption) return std::nullopt;
        if (type == BlockType::Main) {
            const std::optional<MainFields> main = ReadMainFields(header->bytes, header->block);
            if (!main) return std::nullopt;
            walked.main = *main;
        }
        if (type == BlockType::End) {
            const std::optional<bool> more = ReadMoreVolumes(header->bytes, header->block);
            if (!more || !EndsTheFile(*archive, end, *more)) return std::nullopt;
            walked.moreVolumes = *more;
            return walked;
        }
        at = end;
    }
}
