#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuk {

// True when path names a file that can be opened for reading (a folder cannot).
bool FileExists(const std::string& path);

// True when something (a file, a folder, a link, even a dangling one) has this name.
bool NameExists(const std::string& path);

// True when the file can be written the way WriteFileAtomically writes it: the file a link
// leads to (or path itself) can be opened for writing, or does not exist yet, and its folder
// takes the temporary file that a save renames over it. The name is the program's own and
// reads the wrong way round: true means writable. Unlike a plain open for writing it never
// empties or leaves behind a file.
bool ReadOnly(const std::string& path);

// The whole content of a file, or nothing when it cannot be opened or read, or holds more than
// kMaxWholeFile bytes (a link to an endless device such as /dev/zero ends there).
inline constexpr std::size_t kMaxWholeFile = std::size_t{64} << 20;
std::optional<std::string> ReadWholeFile(const std::string& path);

// Whether a write waits until the data is on the disk. NoSync is for throw-away files that
// are rewritten on every use: the two flushes cost milliseconds each.
enum class Durability { Sync, NoSync };

// What an atomic save does when path is a symbolic link.
enum class LinkRule {
    Follow,   // the file the link leads to is written; the link stays (a user's dotfiles)
    Replace,  // the link itself is replaced by the new file (files of the program's own)
};

// Reads the file at path a block at a time and hands use the bytes it has not used yet (what
// it left the last time followed by the next block), with atEnd true once the file has ended.
// use gives how many bytes from the front it has used, or nothing to stop reading. The caller
// bounds what it leaves, so a file of any size is read in bounded memory. False when the file
// cannot be opened or a read fails (use has then had the bytes before the failure).
using BlockUse = std::function<std::optional<std::size_t>(std::string_view pending, bool atEnd)>;
bool ReadInBlocks(const std::string& path, const BlockUse& use);

// Writes data to a temporary file in the target's folder and renames it over the target, so
// that a crash or a full disk leaves either the old file or the new one whole, never a part.
// The target is path, or with LinkRule::Follow the file a chain of links from path leads to
// (created when the last link dangles). An existing target keeps its permission bits; one that
// this user may not write (a write-protected file: the rename alone would need only the
// folder's permission) is left as it is and the save fails. False (and the target untouched)
// on any failure. With NoSync, only a crash of the program is survived, not one of the machine.
bool WriteFileAtomically(const std::string& path, std::string_view data,
                         LinkRule links = LinkRule::Follow,
                         Durability durability = Durability::Sync);

}  // namespace zuk
