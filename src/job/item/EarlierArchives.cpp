#include "job/item/EarlierArchives.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "job/item/NameFormat.h"
#include "job/item/RandomText.h"
#include "text/AsciiLetters.h"
#include "text/Digits.h"
#include "text/SameIgnoringCase.h"

namespace {

// One piece of a pattern: text as written, or a placeholder's value of a known form.
struct Piece {
    std::wstring text;        // for text, and for {名称} and a password as written
    std::size_t length = 0;   // for a value of a fixed length (text empty)
    bool (*fits)(wchar_t) = nullptr;
};

// A character RandomText makes, for a made password and a name's {随机} alike.
bool IsMadeCharacter(wchar_t unit) { return std::wstring_view(kUnmistakableCharacters).find(unit) != std::wstring_view::npos; }
bool IsDateCharacter(wchar_t unit) { return IsDecimalDigit(unit) || unit == L'-'; }

std::optional<Piece> PlaceholderPiece(std::wstring_view name, const std::wstring& sibling, const Settings& settings) {
    if (name == kNamePlaceholder) return Piece{sibling};
    if (name == kPasswordPlaceholder)
        return settings.randomPasswordLength ? Piece{{}, settings.randomPasswordLength, IsMadeCharacter}
                                             : Piece{settings.password.units};
    if (name == kDatePlaceholder) return Piece{{}, 10, IsDateCharacter};
    if (name == kTimePlaceholder) return Piece{{}, 6, IsDecimalDigit};
    if (name == kRandomPlaceholder) return Piece{{}, kNameRandomLength, IsMadeCharacter};
    return std::nullopt;
}

std::optional<std::vector<Piece>> Pieces(const std::wstring& pattern, const std::wstring& sibling,
                                         const Settings& settings) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find(L'{', at);
        const std::size_t close = open == std::wstring::npos ? open : pattern.find(L'}', open);
        if (close == std::wstring::npos) {
            if (open != std::wstring::npos) return std::nullopt;  // a { never closed
            pieces.push_back({pattern.substr(at)});
            break;
        }
        if (open > at) pieces.push_back({pattern.substr(at, open - at)});
        const std::optional<Piece> value =
            PlaceholderPiece(std::wstring_view(pattern).substr(open + 1, close - open - 1), sibling, settings);
        if (!value) return std::nullopt;
        pieces.push_back(*value);
        at = close + 1;
    }
    return pieces;
}

// Every piece has one length, so the stem is matched from its start without going back.
bool StemMatches(std::wstring_view stem, const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        const std::size_t length = piece.fits ? piece.length : piece.text.size();
        if (stem.size() < length) return false;
        const std::wstring_view part = stem.substr(0, length);
        if (piece.fits ? !std::all_of(part.begin(), part.end(), piece.fits) : part != piece.text) return false;
        stem.remove_prefix(length);
    }
    return stem.empty();
}

bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Drops the digits and what comes before them, when the text ends in `before` + digits + `after`.
bool DropNumbered(std::wstring_view& text, std::wstring_view before, std::wstring_view after) {
    if (!EndsWithIgnoringCase(text, after)) return false;
    std::wstring_view rest = text.substr(0, text.size() - after.size());
    const std::size_t digits = rest.size() - std::min(rest.size(), rest.find_last_not_of(L"0123456789") + 1);
    if (digits == 0 || rest.size() - digits < before.size() ||
        !EndsWithIgnoringCase(rest.substr(0, rest.size() - digits), before))
        return false;
    text = rest.substr(0, rest.size() - digits - before.size());
    return true;
}

// The stems a file's name may have been made from: less ".rar", a volume's ending and a copy's
// number, or less its ending alone (a stem that itself ends in "(2)").
std::vector<std::wstring_view> Stems(std::wstring_view name) {
    std::wstring_view stem = name;
    const bool volume = DropNumbered(stem, L".part", L".rar") || DropNumbered(stem, L".part", L".rev");
    if (!volume) {
        if (!EndsWithIgnoringCase(stem, L".rar")) return {};
        stem.remove_suffix(4);
    }
    std::vector<std::wstring_view> stems{stem};
    if (DropNumbered(stem, L"(", L")")) stems.push_back(stem);
    return stems;
}

}  // namespace

bool IsArchiveOfSibling(const std::wstring& fileName, const std::map<std::wstring, std::size_t>& itemNames,
                        const std::vector<std::wstring>& ownNames, const Settings& settings) {
    const std::vector<std::wstring_view> stems = Stems(fileName);
    if (stems.empty()) return false;
    const std::wstring pattern = NamePattern(settings).units;
    for (const auto& [sibling, count] : itemNames) {
        const std::size_t own = static_cast<std::size_t>(std::count(ownNames.begin(), ownNames.end(), sibling));
        if (sibling.empty() || count <= own) continue;
        const std::optional<std::vector<Piece>> pieces = Pieces(pattern, sibling, settings);
        if (!pieces) return false;
        for (const std::wstring_view stem : stems)
            if (StemMatches(stem, *pieces)) return true;
    }
    return false;
}
