#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zuk {

// Splits a text that comes in pieces (a file read block by block) into lines: the runs of
// bytes between CR and LF bytes, so CR LF, a lone LF and a lone CR all end one; empty lines
// are passed over. A line longer than maxLine bytes is skipped whole, and the caller never
// holds more than maxLine bytes of one line, whatever the text.
class LineReader {
  public:
    using Sink = std::function<void(std::string_view line)>;

    LineReader(std::size_t maxLine, Sink sink) : maxLine_(maxLine), sink_(std::move(sink)) {}

    // Takes the whole lines at the front of bytes (every line when atEnd: the end of the data
    // ends the last one) and gives how many bytes it used. The caller hands what was not used
    // again, followed by the next bytes.
    std::size_t read(std::string_view bytes, bool atEnd);
    // How many lines were skipped for their length so far.
    std::size_t dropped() const { return dropped_; }

  private:
    void take(std::string_view line);

    std::size_t maxLine_;
    Sink sink_;
    bool dropping_ = false;  // inside a line that is too long, up to its line end
    std::size_t dropped_ = 0;
};

}  // namespace zuk
