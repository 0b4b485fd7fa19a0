#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuk {

// What tells a media file again after it was moved or renamed: its size in bytes and a hash of
// its first bytes (all of them when it is shorter). Two copies of one file are the same file.
struct FileIdentity {
    std::uint64_t size = 0;
    std::uint64_t head = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline constexpr std::size_t kIdentityHeadBytes = std::size_t{64} << 10;

// The 64-bit FNV-1a hash of bytes: no cryptography is wanted, only a number that a different
// beginning of a file of the same size changes.
std::uint64_t HeadHash(std::string_view bytes);

// The identity of the regular file a local path or "file://" URL names; nothing for a stream,
// a missing or unreadable file, a folder or a device.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

}  // namespace zuk
