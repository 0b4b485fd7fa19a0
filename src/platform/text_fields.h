#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

// One field of a text of comma-separated fields, as the list and settings files are read:
// blanks before a field are skipped; a field that starts with a double quote runs to the next
// double quote (whatever follows up to the next comma or line end is dropped); any other field
// runs to the next comma or line end. CR LF, a lone LF and a lone CR all end a line; the end of
// the data ends the last field. Texts are the bytes as they stand; callers decode them.
struct TextField {
    std::string text;
    bool quoted = false;
    bool emptyLine = false;  // the field is a line of its own holding nothing but blanks
};

// A field as the reader finds it: the text points into the bytes handed to read() and is
// valid only while the sink runs.
struct TextFieldView {
    std::string_view text;
    bool quoted = false;
    bool emptyLine = false;
};

enum class TrailingBlanks { Keep, Trim };

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// Reads the fields of a text that comes in pieces (a file read block by block). Only the
// fields of whole lines are taken: the caller hands what read() did not use again, followed by
// the next bytes. A line longer than maxLine bytes (its line end not counted) gives no fields:
// it is dropped up to the first line end at or after maxLine bytes from its start, so that the
// caller never holds more than maxLine bytes of one line, whatever the file. Each field taken
// goes to the sink in order, without a copy of its bytes.
class TextFieldReader {
  public:
    using Sink = std::function<void(const TextFieldView&)>;

    TextFieldReader(TrailingBlanks trailing, std::size_t maxFields, std::size_t maxLine, Sink sink)
        : trailing_(trailing), maxFields_(maxFields), maxLine_(maxLine), sink_(std::move(sink)) {}

    // Takes the fields of the whole lines at the front of bytes (of every line when atEnd:
    // the end of the data ends the last one) and gives how many bytes it used.
    std::size_t read(std::string_view bytes, bool atEnd);
    // maxFields fields are taken: reading further is of no use.
    bool full() const { return taken_ >= maxFields_; }

  private:
    void take(const std::vector<TextFieldView>& line);

    TrailingBlanks trailing_;
    std::size_t maxFields_;
    std::size_t maxLine_;
    Sink sink_;
    std::size_t taken_ = 0;
    std::vector<TextFieldView> line_;  // the fields of the line being read
    bool dropping_ = false;            // inside a line that is too long, up to its line end
    bool atDroppedLineEnd_ = false;
};

// Reads up to maxFields fields of a whole text.
std::vector<TextField> ReadTextFields(std::string_view bytes, TrailingBlanks trailing,
                                      std::size_t maxFields = kNoLimit);

}  // namespace zuk
