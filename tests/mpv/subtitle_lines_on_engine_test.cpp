// Subtitle lines on the real engine, headless: a track inside the file, and subtitle files
// beside it that are broken.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "player_harness.h"

namespace zuk::test {
namespace {

constexpr const char* kSrt =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\none\r\n\r\n"
    "2\r\n00:00:04,000 --> 00:00:05,500\r\ntwo\r\n\r\n";

// Opens the file paused at seconds; false when it did not open.
bool OpenPausedAt(Harness& h, const std::string& path, double seconds) {
    h.player->setFileName(path);
    h.player->pause();
    if (!h.waitForState(PlayState::Paused)) return false;
    h.player->setCurrentPosition(seconds);
    return WaitFor([&] { return std::abs(h.player->currentPosition() - seconds) < 0.05; });
}

// A subtitle track inside the file that the file does not mark as its default is shown all
// the same: its lines are there to step through.
TEST(SubtitlesOnEngine, ATrackInsideTheFileIsShownThoughNotMarkedDefault) {
    Media media;
    const std::string srt = media.write("inside.srt", kSrt);
    const std::string mkv = media.folder() + "/inside.mkv";
    const std::string make = "ffmpeg -nostdin -loglevel error -y -i '" + media.tone(8) + "' -i '" +
                             srt + "' -map 0 -map 1 -c:a copy -c:s srt -disposition:s:0 0 '" + mkv +
                             "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    std::filesystem::remove(srt);  // the lines are inside the file only
    Harness h;
    ASSERT_TRUE(OpenPausedAt(h, mkv, 4.2));
    ASSERT_TRUE(WaitFor([&] { return h.player->subtitleLine().has_value(); }));
    const SubtitleLine line = *h.player->subtitleLine();
    EXPECT_EQ(line.text, "two");
    EXPECT_DOUBLE_EQ(line.start, 4);
    EXPECT_EQ(line.end, 5.5);
}

// Until a jump has landed the engine still shows the line it left, and would look the next
// jump up from there: there is no line then, and no jump.
TEST(SubtitlesOnEngine, UntilAJumpHasLandedThereIsNoLineAndNoJump) {
    Media media;
    const std::string path = media.write("twice.wav", *ReadWholeFile(media.tone(8)));
    media.write("twice.srt", kSrt);
    Harness h;
    ASSERT_TRUE(OpenPausedAt(h, path, 1.2));
    const auto shows = [&](const char* text) {
        return WaitFor([&] {
            const std::optional<SubtitleLine> line = h.player->subtitleLine();
            return line && line->text == text;
        });
    };
    ASSERT_TRUE(shows("one"));
    ASSERT_TRUE(h.player->seekSubtitleLine(1));
    EXPECT_FALSE(h.player->subtitleLine().has_value());
    EXPECT_FALSE(h.player->seekSubtitleLine(1));
    EXPECT_EQ(h.player->currentPosition(), 4);
    ASSERT_TRUE(shows("two"));
    EXPECT_TRUE(h.player->seekSubtitleLine(-1));
    EXPECT_TRUE(shows("one"));
}

// Subtitle files beside the media that the engine cannot make lines of, or only odd ones:
// the file plays, the control answers, nothing hangs.
TEST(SubtitlesOnEngine, BrokenSubtitleFilesBesideTheMediaLeaveThePlayerWorking) {
    Media media;
    const struct {
        const char* name;
        const char* subtitles;
        std::string bytes;
    } cases[] = {
        {"garbage", "garbage.srt", std::string("\xff\xfe\0junk\x01\x02", 9)},
        {"empty", "empty.ass", ""},
        {"no end", "no_end.srt", "1\r\n00:00:04,000 --> \r\nno end\r\n\r\n"},
        {"end before start", "backwards.srt", "1\r\n00:00:05,000 --> 00:00:04,000\r\nx\r\n"},
        {"ass without events", "bare.ass", "[Script Info]\r\nScriptType: v4.00+\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = std::filesystem::path(c.subtitles).stem();
        const std::string mediaPath = media.write(stem + ".wav", *ReadWholeFile(media.tone(8)));
        media.write(c.subtitles, c.bytes);
        Harness h;
        ASSERT_TRUE(OpenPausedAt(h, mediaPath, 4.2));
        h.player->subtitleLine();
        h.player->seekSubtitleLine(1);
        h.player->seekSubtitleLine(-1);
        h.player->setCurrentPosition(7.5);
        h.player->play();
        EXPECT_TRUE(h.waitForState(PlayState::Stopped));  // played to its end
        EXPECT_FALSE(h.player->subtitleLine().has_value());
    }
}

}  // namespace
}  // namespace zuk::test
