#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/file_identity.h"
#include "practice/practice_settings.h"

namespace zuk {

// The sections a learner keeps for each media file live in one file beside "zuk.ini", written
// whole on every change. It reads as a text: a "[File]" block per media file, then a
// "[Section]" block per section in the file's order, one "Key=value" line each, CR LF:
//
//   [File]
//   Path=/home/me/lesson 1.mp3      where the file was last opened (for the reader only)
//   Size=5242880                    its size in bytes
//   Head=8c4f0e2a9b6d1f37           the hash of its first 64 KiB, 16 hex digits
//   [Section]
//   Name=greeting
//   Start=2.00                      the bounds in seconds, as the section boxes show them
//   End=4.50
//   Speed=0.8                       the main window's speed
//   Count.Text=5                    the practice window's boxes, keyed as in its own file
//   ...
inline constexpr const char* kKeptSectionsFile = "zuk-sections.ini";

// A file that holds more than this is not read further (and counts as damaged); lines longer
// than kMaxKeptSectionsLine bytes are no lines of it.
inline constexpr std::size_t kMaxKeptSectionsFile = std::size_t{1} << 20;
inline constexpr std::size_t kMaxKeptSectionsLine = 8192;
// Names are cut to this many bytes (at a character's start), so that every line written is
// read back.
inline constexpr std::size_t kMaxSectionName = 200;

struct KeptSection {
    std::string name;
    std::string start;  // "###0.00"
    std::string end;
    std::optional<std::string> speed;  // as the speed read-out shows it: "0.8", "1"
    PracticeSettings values;           // count, rest and the trainer; `shown` unused
    bool operator==(const KeptSection&) const = default;
};

struct KeptFile {
    std::string path;
    FileIdentity identity;
    std::vector<KeptSection> sections;
    bool operator==(const KeptFile&) const = default;
};

struct KeptSectionsRead {
    enum class State {
        Missing,     // no such file: nothing kept yet
        Good,        // read whole
        Damaged,     // something in it was not understood: what was is in files
        Unreadable,  // it is there but cannot be read
    } state = State::Missing;
    std::vector<KeptFile> files;
};

// The files and sections in the bytes. A block that lacks what it needs (a file's size and head,
// a section's bounds with the start before the end), a line that is no header or key of its
// block, a bad value and a line that is too long make the text damaged; the good blocks count.
// Two blocks of one file are one file. Letter case of keys and headers does not count, nor do
// blanks around keys, values and headers.
KeptSectionsRead ParseKeptSections(std::string_view bytes);

// Reads the file in bounded memory, up to kMaxKeptSectionsFile bytes.
KeptSectionsRead ReadKeptSections(const std::string& path);

// The bytes of the file for files; files without sections are left out.
std::string FormatKeptSections(const std::vector<KeptFile>& files);

// Moves a damaged file out of the way under a name of its own beside it (".damaged", else
// ".damaged-2" and on); gives that name, or nothing when it could not be moved.
std::optional<std::string> KeepAside(const std::string& path);

// A name as it can be kept: control characters (line ends) become blanks, blanks around it go,
// and it is cut to kMaxSectionName bytes without splitting a UTF-8 character.
std::string KeepableName(std::string_view name);

}  // namespace zuk
