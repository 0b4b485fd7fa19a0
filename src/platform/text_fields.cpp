#include "platform/text_fields.h"

#include <algorithm>
#include <cstring>

namespace zuk {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view TrimTrailingBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first c in s[from, to), or to.
std::size_t Next(std::string_view s, std::size_t from, std::size_t to, char c) {
    if (from >= to) return to;
    const void* hit = std::memchr(s.data() + from, c, to - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : to;
}

// Finds where fields and lines end. memchr steps through many bytes at a time; the next
// comma, CR and LF are remembered until the scan passes them, so every byte is looked at a
// bounded number of times, whatever the line ends and however many commas a line holds, and a
// list of lines without commas costs one search for a comma in all.
class FieldEnds {
  public:
    explicit FieldEnds(std::string_view s) : s_(s) {}

    // The end of the field that starts at i: the first comma, CR or LF, or the end.
    std::size_t from(std::size_t i) { return std::min(comma_.at(s_, i), lineEnd(i)); }
    // The first CR or LF at or after i, or the end.
    std::size_t lineEnd(std::size_t i) { return std::min(lf_.at(s_, i), cr_.at(s_, i)); }

  private:
    // The first c at or after a position, remembered for every position from where it was
    // looked for up to where it was found (a line dropped as too long sends the scan back).
    template <char c>
    struct Remembered {
        std::size_t from = kNoLimit;
        std::size_t found = 0;
        std::size_t at(std::string_view s, std::size_t i) {
            if (i < from || i > found) {
                from = i;
                found = Next(s, i, s.size(), c);
            }
            return found;
        }
    };

    std::string_view s_;
    Remembered<','> comma_;
    Remembered<'\n'> lf_;
    Remembered<'\r'> cr_;
};

// Steps over the line end at at, if any (CR LF counts once). False when the data ends right
// after a CR and more may follow: an LF that comes next belongs to it.
bool StepOverLineEnd(std::string_view s, std::size_t& at, bool atEnd) {
    if (at >= s.size()) return true;
    if (s[at] == '\r') {
        if (at + 1 == s.size() && !atEnd) return false;
        at += at + 1 < s.size() && s[at + 1] == '\n' ? 2 : 1;
    } else if (s[at] == '\n') {
        ++at;
    }
    return true;
}

enum class Line { Whole, Unfinished, TooLong };

// One line of the data at a time, its fields into line.
class LineScan {
  public:
    LineScan(std::string_view s, bool atEnd, TrailingBlanks trailing, std::size_t maxLine)
        : s_(s), atEnd_(atEnd), trailing_(trailing), maxLine_(maxLine), ends_(s) {}

    // Whole: the line's fields are in line and at is past its line end. Unfinished: the data
    // ends inside the line (or right after its CR); at is unchanged.
    Line read(std::size_t& at, std::vector<TextFieldView>& line) {
        line.clear();
        std::size_t i = at;
        for (;;) {
            while (i < s_.size() && IsBlank(s_[i])) ++i;
            if (i == s_.size() && !atEnd_) return Line::Unfinished;
            TextFieldView field;
            field.emptyLine = line.empty() && (i == s_.size() || IsLineEnd(s_[i]));
            std::size_t end;  // where the separator after the field stands
            std::string_view text;
            if (i < s_.size() && s_[i] == '"') {
                const std::size_t close = Next(s_, i + 1, s_.size(), '"');
                if (close == s_.size() && !atEnd_) return Line::Unfinished;
                text = s_.substr(i + 1, close - i - 1);
                field.quoted = true;
                end = ends_.from(std::min(close + 1, s_.size()));
            } else {
                end = ends_.from(i);
                text = s_.substr(i, end - i);
                if (trailing_ == TrailingBlanks::Trim) text = TrimTrailingBlanks(text);
            }
            if (end == s_.size() && !atEnd_) return Line::Unfinished;
            field.text = text;
            line.push_back(field);
            if (end < s_.size() && s_[end] == ',') {
                i = end + 1;
                if (i < s_.size()) continue;
                if (!atEnd_) return Line::Unfinished;
                end = s_.size();  // a comma at the very end ends the last field
            }
            if (end - at > maxLine_) return Line::TooLong;
            if (!StepOverLineEnd(s_, end, atEnd_)) return Line::Unfinished;
            at = end;
            return Line::Whole;
        }
    }

    std::size_t lineEnd(std::size_t i) { return ends_.lineEnd(i); }

  private:
    std::string_view s_;
    bool atEnd_;
    TrailingBlanks trailing_;
    std::size_t maxLine_;
    FieldEnds ends_;
};

}  // namespace

void TextFieldReader::take(const std::vector<TextFieldView>& line) {
    const std::size_t count = std::min(maxFields_ - taken_, line.size());
    for (std::size_t i = 0; i < count; ++i) sink_(line[i]);
    taken_ += count;
}

std::size_t TextFieldReader::read(std::string_view s, bool atEnd) {
    LineScan scan(s, atEnd, trailing_, maxLine_);
    std::size_t used = 0;
    while (!full()) {
        if (dropping_) {
            const std::size_t end = scan.lineEnd(used);
            if (end == s.size()) return s.size();
            used = end;
            dropping_ = false;
            atDroppedLineEnd_ = true;
        }
        if (atDroppedLineEnd_) {
            if (!StepOverLineEnd(s, used, atEnd)) return used;
            atDroppedLineEnd_ = false;
        }
        if (used >= s.size()) return used;
        const Line result = scan.read(used, line_);
        if (result == Line::Whole) {
            take(line_);
        } else if (result == Line::TooLong || s.size() - used - 1 > maxLine_) {
            // (An unfinished line may be a whole one of maxLine bytes whose CR ends the data.)
            used += maxLine_;
            dropping_ = true;
        } else {
            return used;
        }
    }
    return used;
}

std::vector<TextField> ReadTextFields(std::string_view bytes, TrailingBlanks trailing,
                                      std::size_t maxFields) {
    std::vector<TextField> fields;
    TextFieldReader reader(trailing, maxFields, kNoLimit, [&fields](const TextFieldView& field) {
        fields.push_back({std::string(field.text), field.quoted, field.emptyLine});
    });
    reader.read(bytes, true);
    return fields;
}

}  // namespace zuk
