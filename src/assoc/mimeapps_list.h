#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

// The groups of a "mimeapps.list" that bindra edits.
inline constexpr std::string_view kDefaultApplications = "Default Applications";
inline constexpr std::string_view kAddedAssociations = "Added Associations";
inline constexpr std::string_view kRemovedAssociations = "Removed Associations";

// A key file in the desktop's "mimeapps.list" form ("[Group]" lines, "key=value" lines),
// edited one key at a time. Every line that no edit names stays byte for byte: comments,
// unknown groups, lines it cannot read, the line ends. As with the desktop's own reader,
// a group that appears twice is one group, and of a key given twice the last one counts.
// A byte-order mark at the start is read past and not written back: GLib refuses a file that
// starts with one, and xdg-utils do not see the group behind it.
class MimeAppsList {
  public:
    explicit MimeAppsList(std::string_view text = {});

    // The value of key in group (blanks around "=" left out); nothing when it is missing.
    std::optional<std::string> value(std::string_view group, std::string_view key) const;
    // Gives key this value: its first line in the group is rewritten and any later ones go;
    // a new key ends the group's first part, a new group ends the text.
    void setValue(std::string_view group, std::string_view key, std::string_view value);
    // Takes every line of key out of group. A group that this leaves without a line but blank
    // ones goes too, with its blank lines (and those before it, at the end of the text).
    void remove(std::string_view group, std::string_view key);

    std::string text() const;

  private:
    struct Line {
        std::string text;   // its end ("\n" or "\r\n") included, when it has one
        std::string group;  // the group it lies in ("" before the first)
        bool header = false;
    };

    // The index of each line of key in group, in order.
    std::vector<std::size_t> keyLines(std::string_view group, std::string_view key) const;
    // Where a new key of an existing group goes: after its first part's last line that is not
    // blank.
    std::size_t insertionPoint(std::string_view group) const;
    std::string lineEnd() const;
    void dropIfEmpty(std::string_view group);

    std::vector<Line> lines_;
};

// The desktop file ids of a list value: "a.desktop;b.desktop;" gives both; empty items go.
std::vector<std::string> SplitDesktopIds(std::string_view value);
// The list value of ids, each followed by ";".
std::string JoinDesktopIds(const std::vector<std::string>& ids);

}  // namespace zuk
