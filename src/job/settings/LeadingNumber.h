#pragma once
// The number a setting's value starts with, as the numeric kinds and 随机<n> read it.
#include <string>

// A value split after its leading ASCII digits; the digits less leading zeros ("0" stays).
struct LeadingNumberOf {
    std::wstring digits;
    std::wstring rest;
};

LeadingNumberOf LeadingNumber(const std::wstring& units);
