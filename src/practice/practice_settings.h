#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zuk {

class Program;

// The practice window keeps its settings in a file of its own beside "zuk.ini", so that
// "zuk.ini" holds the same keys whether the window was used or not. One "Key=value" line per
// setting, CR LF at each line's end; the keys name the controls as "zuk.ini" does ("Count.Text",
// "mnuSetPractice.Checked").
inline constexpr const char* kPracticeSettingsFile = "zuk-practice.ini";

// Lines longer than this (in bytes) are no line of the file: skipped.
inline constexpr std::size_t kMaxPracticeLine = 256;
// The file zuk writes holds a few hundred bytes: what lies beyond this many is not read, so that
// a link to an endless device (/dev/zero) ends the reading too.
inline constexpr std::size_t kMaxPracticeFile = std::size_t{1} << 20;

// What the file holds: for each setting, its value when the file has a good one. A value is
// good when the user could have typed it into its box (digits, a point where the box takes
// fractions, no longer than the box) and the window reads it within its range.
struct PracticeSettings {
    std::optional<std::string> count;  // blank: endless
    std::optional<std::string> rest;
    std::optional<bool> trainerOn;
    std::optional<bool> restAsLong;
    std::optional<std::string> firstSpeed;
    std::optional<std::string> speedStep;
    std::optional<std::string> topSpeed;
    std::optional<bool> shown;  // the window was open
    bool operator==(const PracticeSettings&) const = default;
};

// The settings in the file's bytes. Unknown keys, bad values and lines without "=" are passed
// over; of a key given more than once the last good value counts. Letter case of keys does
// not count; blanks around keys and values do not either.
PracticeSettings ParsePracticeSettings(std::string_view bytes);

// The key and the value of a "Key=value" line, blanks around each dropped; nothing without "=".
std::optional<std::pair<std::string_view, std::string_view>> SplitSetting(std::string_view line);

// Takes a value of one of the window's boxes or of the trainer's switch (not whether the window
// was open) into settings; false when the key names none of them or the value is not good.
bool TakePracticeValue(PracticeSettings& settings, std::string_view key, std::string_view value);

// The good values of the window's boxes and its trainer's switch as they are.
PracticeSettings PracticeValues(const Program& p);

// One "Key=value" line, CR LF, per value that settings holds, in the file's order, whether the
// window was open left out.
std::string FormatPracticeValues(const PracticeSettings& settings);

// Reads the file at path in bounded memory, up to kMaxPracticeFile bytes; nothing when it
// cannot be read.
PracticeSettings ReadPracticeSettings(const std::string& path);

// The file's bytes for the window as it is. A box that holds no good value is left out, so
// that it comes back with its initial value.
std::string FormatPracticeSettings(const Program& p);

// Sets the controls that the settings hold a value for, through their setters.
void ApplyPracticeSettings(Program& p, const PracticeSettings& settings);

// Writes the file whole through a temporary file and a rename; false when nothing could be
// written, the old file then as it was.
bool SavePracticeSettings(const Program& p, const std::string& path);

}  // namespace zuk
