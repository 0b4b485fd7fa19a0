// The practice window's passes on the real engine, measured in the sound it puts out (see
// rising_tone.h): where each pass ends, how many there are, the rest between them and the
// speed of each.
#include <gtest/gtest.h>

#include <QObject>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "playback/open_media.h"
#include "program_on_engine.h"
#include "qt/timer_driver.h"
#include "rising_tone.h"

namespace zuk::test {
namespace {

constexpr double kStart = 1.0;
constexpr double kEnd = 1.5;

// A program that plays the section 1.00 to 1.50 s of a rising tone with repeat, its sound
// captured into a file as fast as the engine can go.
struct PracticeRun {
    explicit PracticeRun(const std::string& out)
        : p({{"ao", "pcm"},
             {"ao-pcm-file", out},
             {"audio-format", "s16"},
             {"audio-samplerate", "48000"}}) {
        for (Timer* t : {&p.program->Remote.Timer1}) new TimerDriver(*t, &drivers);
        RemoteWindow& r = p.program->Remote;
        r.Text1.setText("1.00");
        r.Text2.setText("1.50");
        r.Check2.setValue(1);
        r.Check1.setValue(1);
    }
    // Opened paused, so that the section is in place before the first sound; then played.
    bool play(const std::string& clip) {
        MpvPlayer& player = *p.h.player;
        OpenMedia(*p.program, clip);
        player.pause();
        if (!p.h.waitForState(PlayState::Paused)) return false;
        if (!WaitFor(
                [&] { return std::abs(player.engine().number(Prop::TimePos) - kStart) < 0.001; }))
            return false;
        player.play();
        return true;
    }
    ProgramOnEngine p;
    QObject drivers;  // gone before the program whose timers it runs
};

// A count of three at normal and half speed: exactly three passes, each ending at the end
// mark or up to 10 ms after it, never before it; then the player stops at the end mark.
TEST(PracticeOnEngine, CountedPassesEndAtTheEndMark) {
    Media media;
    const std::string clip = media.write("rising.wav", RisingToneWav(2.5));
    for (const int speedTenths : {10, 5}) {
        const std::string out = media.folder() + "out.wav";
        std::filesystem::remove(out);
        {
            PracticeRun run(out);
            run.p.program->Main.Slider1.setValue(speedTenths);
            run.p.program->Practice.Count.setText("3");
            ASSERT_TRUE(run.play(clip));
            ASSERT_TRUE(run.p.h.waitForState(PlayState::Stopped));
            EXPECT_DOUBLE_EQ(run.p.h.player->currentPosition(), kEnd);
        }
        const std::vector<double> ends = PassEnds(LeftSide(out));
        ASSERT_EQ(ends.size(), 3u) << "speed " << speedTenths / 10.0;
        const Spread over = SpreadOf(ends);
        std::printf(
            "count 3 at speed %.1f: %zu passes, overshoot ms min %.1f median %.1f max %.1f\n",
            speedTenths / 10.0, ends.size(), (over.min - kEnd) * 1000, (over.median - kEnd) * 1000,
            (over.max - kEnd) * 1000);
        EXPECT_GE(over.min, kEnd - 0.0001) << speedTenths;
        EXPECT_LE(over.max, kEnd + 0.010) << speedTenths;
    }
}

}  // namespace
}  // namespace zuk::test
