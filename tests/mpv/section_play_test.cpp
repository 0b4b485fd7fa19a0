// Section play of the whole program on the real engine, measured in the sound it puts out: a
// clip whose tone rises steadily in pitch tells by its pitch which moment of the clip is
// sounding, so the captured sound shows where each pass of the section really ended.
#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "playback/open_media.h"
#include "program_on_engine.h"
#include "qt/timer_driver.h"
#include "rising_tone.h"

namespace zuk::test {
namespace {

// The decoder on a capture made here: the clip from 1.00 to 1.50 twice, then from 1.00 to
// 1.2 and silence. Its ends are known to the sample.
TEST(SectionPlayOnEngine, TheCaptureTellsWhereEachPassEnded) {
    const std::vector<double> clip = [] {
        std::vector<double> out;
        const std::string wav = RisingToneWav(2);
        for (size_t i = 44; i + 4 <= wav.size(); i += 4)
            out.push_back(static_cast<int16_t>(static_cast<uint8_t>(wav[i]) |
                                               static_cast<uint8_t>(wav[i + 1]) << 8));
        return out;
    }();
    std::vector<double> capture;
    const auto play = [&](double from, double to) {
        capture.insert(capture.end(), clip.begin() + std::lround(from * kRate),
                       clip.begin() + std::lround(to * kRate));
    };
    play(1.0, 1.5);
    play(1.0, 1.5);
    play(1.0, 1.2);
    capture.insert(capture.end(), 2000, 0.0);
    const std::vector<double> ends = PassEnds(capture);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], 1.5, 0.0001);
    EXPECT_NEAR(ends[1], 1.5, 0.0001);
    EXPECT_NEAR(ends[2], 1.2, 0.0001);
}

// A section of 1.00 to 1.50 s, with section repeat and without, at normal and half speed.
// The capture output runs as fast as the engine can go, which would leave a 10 ms timer far
// behind: only an end the control itself honours holds there, as it must on a sound device.
// Each pass must end at the end mark or up to 30 ms after it, never before it.
TEST(SectionPlayOnEngine, EachPassEndsAtTheEndMark) {
    struct Case {
        int speedTenths;
        bool repeat;
    };
    Media media;
    const std::string clip = media.write("rising.wav", RisingToneWav(2.5));
    for (const Case c : {Case{10, true}, Case{5, true}, Case{10, false}, Case{5, false}}) {
        const std::string out = media.folder() + "out.wav";
        std::filesystem::remove(out);
        {
            ProgramOnEngine p({{"ao", "pcm"},
                               {"ao-pcm-file", out},
                               {"audio-format", "s16"},
                               {"audio-samplerate", "48000"}});
            QObject drivers;  // gone before the program whose timer it runs
            new TimerDriver(p.program->Remote.Timer1, &drivers);
            MpvPlayer& player = *p.h.player;
            p.program->Main.Slider1.setValue(c.speedTenths);
            RemoteWindow& r = p.program->Remote;
            r.Text1.setText("1.00");
            r.Text2.setText("1.50");
            r.Check2.setValue(c.repeat ? 1 : 0);
            r.Check1.setValue(1);
            // Opened paused, so that the section is in place before the first sound.
            OpenMedia(*p.program, clip);
            player.pause();
            ASSERT_TRUE(p.h.waitForState(PlayState::Paused));
            ASSERT_TRUE(WaitFor([&] {  // the engine itself stands at the start
                return std::abs(player.engine().number(Prop::TimePos) - 1.0) < 0.001;
            }));
            player.play();
            // Five passes of the section at this speed, or the one pass and its stop.
            const double seconds = (c.repeat ? 5 * 0.5 : 0.5) * 10 / c.speedTenths;
            const auto bytes = static_cast<uintmax_t>(seconds * kRate * 4);
            if (c.repeat) {
                WaitFor([&] {
                    std::error_code error;
                    return std::filesystem::file_size(out, error) > bytes && !error;
                });
            } else {
                ASSERT_TRUE(p.h.waitForState(PlayState::Stopped));
                EXPECT_DOUBLE_EQ(player.currentPosition(), 1.5);
            }
            player.pause();
        }
        std::vector<double> ends = PassEnds(LeftSide(out));
        if (c.repeat && !ends.empty()) ends.pop_back();  // where the capture was cut short
        const std::string label =
            std::to_string(c.speedTenths / 10.0).substr(0, 3) + (c.repeat ? " repeat" : " once");
        if (ends.empty()) {
            ADD_FAILURE() << label << ": no pass ended";
            continue;
        }
        const Spread over = SpreadOf(ends);
        std::printf("speed %s: %zu passes, overshoot ms min %.1f median %.1f max %.1f\n",
                    label.c_str(), ends.size(), (over.min - 1.5) * 1000, (over.median - 1.5) * 1000,
                    (over.max - 1.5) * 1000);
        EXPECT_GE(ends.size(), c.repeat ? 4u : 1u) << label;
        if (!c.repeat) {
            EXPECT_EQ(ends.size(), 1u) << label;
        }
        // The decoder's own error is well under 0.1 ms.
        EXPECT_GE(over.min, 1.5 - 0.0001) << label;
        EXPECT_LE(over.max, 1.5 + 0.030) << label;
    }
}

}  // namespace
}  // namespace zuk::test
