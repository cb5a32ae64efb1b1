#include "job/settings/LeadingNumber.h"

#include "text/Digits.h"

LeadingNumberOf LeadingNumber(const std::wstring& units) {
    std::size_t end = 0;
    while (end < units.size() && IsDecimalDigit(units[end])) ++end;
    std::size_t first = 0;
    while (first + 1 < end && units[first] == L'0') ++first;
    return {units.substr(first, end - first), units.substr(end)};
}
