#include <gtest/gtest.h>

#include <string>

#include "platform/text_codec.h"

namespace zuk {
namespace {

TEST(TextCodec, DecodesUtf8ThenCp932ThenLatin1) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"\xE6\x9B\xB2", "曲"},                            // valid UTF-8 stays
        {"\x8B\xC8\x96\xBC", "曲名"},                      // Shift_JIS
        {"\xB1\xB2\xB3", "ｱｲｳ"},                           // half-width katakana
        {"caf\xE9", "caf\xC3\xA9"},                        // neither: Latin-1
        {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL kept
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},      // a UTF-16 surrogate is not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes;
}

TEST(TextCodec, RejectsOverlongAndTruncatedSequences) {
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
    EXPECT_FALSE(IsValidUtf8("\xE6\x9B"));
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8E\xB5"));
}

// Every three-byte lead with second and third bytes at the edges of their ranges (Unicode's
// table of well-formed sequences), after each count of ASCII bytes that puts it at another
// place in an eight-byte word, and with nothing or some ASCII after it.
TEST(TextCodec, ChecksThreeByteSequencesWherePlaced) {
    const auto inRange = [](int b, int low, int high) { return b >= low && b <= high; };
    for (int lead = 0xE0; lead <= 0xEF; ++lead) {
        const int low = lead == 0xE0 ? 0xA0 : 0x80;
        const int high = lead == 0xED ? 0x9F : 0xBF;
        for (int second : {0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0}) {
            for (int third : {0x7F, 0x80, 0xBF, 0xC0}) {
                const bool valid = inRange(second, low, high) && inRange(third, 0x80, 0xBF);
                const std::string sequence{static_cast<char>(lead), static_cast<char>(second),
                                           static_cast<char>(third)};
                for (std::size_t before = 0; before <= 9; ++before) {
                    for (std::size_t after : {0, 1, 5}) {
                        const std::string bytes =
                            std::string(before, 'a') + sequence + std::string(after, 'z');
                        EXPECT_EQ(IsValidUtf8(bytes), valid)
                            << std::hex << lead << " " << second << " " << third << std::dec
                            << " with " << before << " bytes before it, " << after << " after";
                    }
                }
            }
        }
    }
}

TEST(TextCodec, ChecksRunsOfKanaToTheirEnd) {
    const std::string run = "曲のタイトル";
    EXPECT_TRUE(IsValidUtf8(run));
    EXPECT_TRUE(IsValidUtf8("/Music/" + run + ".mp3"));
    EXPECT_FALSE(IsValidUtf8(run + "\xE6\x9B"));
    EXPECT_FALSE(IsValidUtf8(run + "\xED\xA0\x80" + run));  // a surrogate inside the run
    EXPECT_FALSE(IsValidUtf8(run + "\x80" + run));
    EXPECT_TRUE(IsValidUtf8(run + "\xF0\x9F\x8E\xB5" + run));
}

}  // namespace
}  // namespace zuk
