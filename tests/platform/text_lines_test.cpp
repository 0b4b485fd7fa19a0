#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuk {
namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kMaxLine = 6;

// The lines of text read in pieces of piece bytes, handed over as a file's blocks are: what
// the reader left, then the next piece.
Lines LinesInPieces(const std::string& text, std::size_t piece) {
    Lines lines;
    LineReader reader(kMaxLine, [&lines](std::string_view line) { lines.emplace_back(line); });
    std::string pending;
    for (std::size_t at = 0; at <= text.size(); at += piece) {
        pending += text.substr(at, piece);
        const bool atEnd = at + piece > text.size();
        pending.erase(0, reader.read(pending, atEnd));
        EXPECT_LE(pending.size(), kMaxLine) << "holds more than one line";
    }
    return lines;
}

// Each line end, a line of exactly the limit and lines over it, whatever the pieces: a line
// cut by a piece's end, a CR in one piece and its LF in the next.
TEST(LineReader, SameLinesWhateverThePieces) {
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\r\n\r\n  \r\n", {"  "}},
        {"sixsix\r\nseven77\r\nok", {"sixsix", "ok"}},
        {"a\r\n" + std::string(100, 'x') + "\r\nb\r\n" + std::string(7, 'y'), {"a", "b"}},
        {std::string(20, 'z') + "\nend\n", {"end"}},
    };
    for (const auto& c : cases)
        for (std::size_t piece = 1; piece <= c.text.size() + 1; ++piece)
            EXPECT_EQ(LinesInPieces(c.text, piece), c.lines) << c.text << " in pieces of " << piece;
}

}  // namespace
}  // namespace zuk
