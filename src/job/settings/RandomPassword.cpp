#include "job/settings/RandomPassword.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "job/settings/LeadingNumber.h"
#include "text/Digits.h"
#include "text/FullWidth.h"

namespace {

constexpr wchar_t kRandomPassword[] = L"随机";
constexpr wchar_t kRandomPasswordTraditional[] = L"隨機";
constexpr unsigned kRandomPasswordLength = 8;
constexpr unsigned kShortestRandomPassword = 6;
constexpr unsigned kLongestRandomPassword = 32;

}  // namespace

std::optional<IgnoredBecause> CheckRandomPassword(const WideText& value, unsigned& length) {
    const std::wstring_view word(kRandomPassword);
    const std::wstring units = HalfWidthForms(value.units);
    if (units.rfind(word, 0) != 0 && units.rfind(kRandomPasswordTraditional, 0) != 0) return std::nullopt;
    const std::wstring rest = units.substr(word.size());
    if (!std::all_of(rest.begin(), rest.end(), IsDecimalDigit)) return std::nullopt;
    length = kRandomPasswordLength;
    if (rest.empty()) return std::nullopt;
    const std::wstring digits = LeadingNumber(rest).digits;
    const unsigned read = digits.size() <= 2 ? static_cast<unsigned>(std::stoi(digits)) : 0;
    if (read < kShortestRandomPassword || read > kLongestRandomPassword) return IgnoredBecause::NotALength;
    length = read;
    return std::nullopt;
}
