// The practice window's passes on the real engine, measured in the sound it puts out (see
// rising_tone.h): where each pass ends, how many there are, the rest between them and the
// speed of each.
#include <gtest/gtest.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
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
        for (Timer* t : {&p.program->Remote.Timer1, &p.program->Practice.RestTimer})
            new TimerDriver(*t, &drivers);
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

// A section whose end is the file's own end: the passes hold there as at any end mark, and
// the count still holds.
TEST(PracticeOnEngine, CountedPassesHoldAtTheFilesOwnEnd) {
    Media media;
    const std::string clip = media.write("rising.wav", RisingToneWav(kEnd));
    const std::string out = media.folder() + "out.wav";
    {
        PracticeRun run(out);
        run.p.program->Practice.Count.setText("3");
        ASSERT_TRUE(run.play(clip));
        ASSERT_TRUE(run.p.h.waitForState(PlayState::Stopped));
    }
    const std::vector<double> ends = PassEnds(LeftSide(out));
    ASSERT_EQ(ends.size(), 3u);
    for (const double end : ends) EXPECT_NEAR(end, kEnd, 0.010);
}

// The trainer from 0.5 by 0.2 up to 0.9 over four passes: each plays at its speed, measured
// in the sound (pitch kept, the clip's moments go by at that speed). Where a pass ends is
// printed only: at speeds other than 1 and 0.5 the pitch keeping blends the sound in segments,
// and the end read from it wanders by several milliseconds either way.
TEST(PracticeOnEngine, TrainerPassesPlayAtTheirSpeeds) {
    Media media;
    const std::string clip = media.write("rising.wav", RisingToneWav(2.5));
    const std::string out = media.folder() + "out.wav";
    {
        PracticeRun run(out);
        PracticeWindow& w = run.p.program->Practice;
        w.Count.setText("4");
        w.FirstSpeed.setText("0.5");
        w.SpeedStep.setText("0.2");
        w.TopSpeed.setText("0.9");
        w.TrainerOn.setValue(1);
        ASSERT_TRUE(run.play(clip));
        ASSERT_TRUE(run.p.h.waitForState(PlayState::Stopped));
        EXPECT_EQ(run.p.program->Main.Label3.caption(), "0.9");
    }
    const std::vector<Stretch> runs = Stretches(LeftSide(out));
    ASSERT_EQ(runs.size(), 4u);
    const double speeds[] = {0.5, 0.7, 0.9, 0.9};
    for (size_t i = 0; i < runs.size(); ++i) {
        std::printf("trainer pass %zu: speed %.3f (set %.1f), overshoot ms %.1f\n", i + 1,
                    runs[i].speed, speeds[i], (runs[i].end - kEnd) * 1000);
        EXPECT_NEAR(runs[i].speed, speeds[i], speeds[i] * 0.02) << i;
    }
}

// When the capture file grew, from another thread: the engine writes its sound as fast as it
// can, so the file stands still only while the player waits, and the length of each
// standstill is the length of a rest as a listener would hear it.
class GrowthWatch {
  public:
    explicit GrowthWatch(std::string path) : path_(std::move(path)), thread_([this] { watch(); }) {}
    ~GrowthWatch() { stop(); }
    void stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Standstills of more than minMs between two growths of the file, in milliseconds.
    std::vector<double> standstills(double minMs) const {
        std::vector<double> out;
        for (size_t i = 1; i < grew_.size(); ++i) {
            const std::chrono::duration<double, std::milli> gap = grew_[i] - grew_[i - 1];
            if (gap.count() > minMs) out.push_back(gap.count());
        }
        return out;
    }

  private:
    void watch() {
        uintmax_t last = 0;
        while (!done_) {
            std::error_code error;
            const uintmax_t size = std::filesystem::file_size(path_, error);
            if (!error && size != last) {
                last = size;
                grew_.push_back(std::chrono::steady_clock::now());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    std::string path_;
    std::vector<std::chrono::steady_clock::time_point> grew_;  // the watcher's until stopped
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Rests of 0.3 and 0.6 s between four passes: three standstills of the sound, within 20 ms of
// the rest (the median; any one within 40 ms, as a loaded machine may wake the timer late), and
// the passes still end at the end mark.
TEST(PracticeOnEngine, RestsBetweenPassesLastAsSet) {
    Media media;
    const std::string clip = media.write("rising.wav", RisingToneWav(2.5));
    for (const double rest : {0.3, 0.6}) {
        const std::string out = media.folder() + "out.wav";
        std::filesystem::remove(out);
        std::vector<double> standstills;
        {
            PracticeRun run(out);
            run.p.program->Practice.Count.setText("4");
            run.p.program->Practice.Rest.setText(std::to_string(rest));
            GrowthWatch watch(out);
            ASSERT_TRUE(run.play(clip));
            ASSERT_TRUE(run.p.h.waitForState(PlayState::Stopped));
            watch.stop();
            standstills = watch.standstills(rest * 1000 / 2);
        }
        const std::vector<double> ends = PassEnds(LeftSide(out));
        EXPECT_EQ(ends.size(), 4u) << rest;
        ASSERT_EQ(standstills.size(), 3u) << rest;
        std::vector<double> errors;
        errors.reserve(standstills.size());
        for (const double ms : standstills) errors.push_back(ms - rest * 1000);
        const Spread error = SpreadOf(errors);
        std::printf("rest %.1f s: %zu rests, off by ms min %.1f median %.1f max %.1f\n", rest,
                    standstills.size(), error.min, error.median, error.max);
        EXPECT_LE(std::abs(error.median), 20) << rest;
        EXPECT_GE(error.min, -40) << rest;
        EXPECT_LE(error.max, 40) << rest;
        if (!ends.empty()) {
            EXPECT_GE(SpreadOf(ends).min, kEnd - 0.0001) << rest;
            EXPECT_LE(SpreadOf(ends).max, kEnd + 0.010) << rest;
        }
    }
}

}  // namespace
}  // namespace zuk::test
