#pragma once
#include <cstdint>
#include <optional>

#include "text/Text.h"

// The file or folder a path reaches, by its volume and its number there: two paths of one
// file compare equal however they are spelled, and a path through a link compares equal to
// what the link leads to.
struct FileIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Absent when the path reaches nothing that can be opened.
std::optional<FileIdentity> IdentityOf(const WideText& path);
