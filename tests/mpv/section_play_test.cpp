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

#include "platform/files.h"
#include "playback/open_media.h"
#include "program_on_engine.h"
#include "qt/timer_driver.h"

namespace zuk::test {
namespace {

constexpr int kRate = 48000;      // samples a second, of the clip and of the capture
constexpr double kLowHz = 200;    // pitch at the clip's start
constexpr double kRiseHz = 4000;  // pitch rise a second: 10 ms of the clip are 40 Hz apart
constexpr double kAmplitude = 16000;

// The pitch (Hz) sounding at moment t (s) of the clip, and back.
double PitchAt(double t) {
    return kLowHz + kRiseHz * t;
}
double MomentOf(double hz) {
    return (hz - kLowHz) / kRiseHz;
}

void Le32(uint32_t v, std::string& out) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void Le16(uint16_t v, std::string& out) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
}

// A stereo 16-bit WAV of the rising tone, both sides alike.
std::string RisingToneWav(double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::string wav = "RIFF";
    Le32(36 + frames * 4, wav);
    wav += "WAVEfmt ";
    Le32(16, wav);
    Le16(1, wav);  // PCM
    Le16(2, wav);
    Le32(kRate, wav);
    Le32(kRate * 4, wav);
    Le16(4, wav);
    Le16(16, wav);
    wav += "data";
    Le32(frames * 4, wav);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double phase = 2 * std::numbers::pi * (kLowHz * t + kRiseHz * t * t / 2);
        const auto sample = static_cast<uint16_t>(std::lround(kAmplitude * std::sin(phase)));
        Le16(sample, wav);
        Le16(sample, wav);
    }
    return wav;
}

// The left side of a captured 16-bit stereo WAV.
std::vector<double> LeftSide(const std::string& path) {
    const std::string bytes = ReadWholeFile(path).value_or(std::string());
    const size_t data = bytes.find("data");
    std::vector<double> left;
    if (data == std::string::npos) return left;
    for (size_t i = data + 8; i + 4 <= bytes.size(); i += 4)
        left.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                            static_cast<uint8_t>(bytes[i + 1]) << 8));
    return left;
}

// The sample positions of the rising zero crossings of x, to a small fraction of a sample.
// Between two samples a sine is no straight line (a wave here is only about eight samples
// long): with the phase step d a sample, x[i - 1] / x[i] = sin(p - d) / sin(p), which gives
// the phase p of sample i past the crossing. d comes from the crossings' spacing nearby.
std::vector<double> RisingCrossings(const std::vector<double>& x) {
    std::vector<size_t> after;  // the first sample at or above zero of each crossing
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i - 1] < 0 && x[i] >= 0) after.push_back(i);
    std::vector<double> straight;
    straight.reserve(after.size());
    for (size_t i : after) straight.push_back(double(i - 1) + -x[i - 1] / (x[i] - x[i - 1]));
    std::vector<double> up;
    for (size_t k = 0; k < after.size(); ++k) {
        const size_t from = k < 4 ? 0 : k - 4;
        const size_t to = std::min(k + 4, after.size() - 1);
        if (to == from) return up;
        const double step =
            2 * std::numbers::pi * double(to - from) / (straight[to] - straight[from]);
        const size_t i = after[k];
        const double phase = std::atan2(std::sin(step) * x[i], std::cos(step) * x[i] - x[i - 1]);
        up.push_back(double(i) - phase / step);
    }
    return up;
}

// Where the clip's sound stopped each time it broke off in the capture (a jump back, or the
// end of the sound), as moments of the clip in seconds.
//
// The distance between rising zero crossings gives the pitch there, so the moment of the
// clip. A run of crossings whose moments keep rising is one stretch of the clip played
// through; it breaks where the moment falls back. The end of a run is its last crossing, at
// the moment a straight line through the run's last moments gives, plus the samples after
// that crossing that still continue its wave.
std::vector<double> PassEnds(const std::vector<double>& x) {
    const std::vector<double> up = RisingCrossings(x);
    std::vector<double> at, moment;  // per wave: its middle (samples) and moment of the clip
    for (size_t i = 1; i < up.size(); ++i) {
        at.push_back((up[i - 1] + up[i]) / 2);
        moment.push_back(MomentOf(kRate / (up[i] - up[i - 1])));
    }
    std::vector<double> ends;
    size_t runStart = 0;
    for (size_t i = 1; i <= moment.size(); ++i) {
        if (i < moment.size() && moment[i] > moment[i - 1] - 0.25) continue;
        const size_t n = std::min<size_t>(16, i - runStart);
        const auto count = static_cast<double>(n);
        if (n >= 4) {
            // Least squares through the run's last n waves: moment = a + b * position.
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (size_t k = i - n; k < i; ++k) {
                sx += at[k];
                sy += moment[k];
                sxx += at[k] * at[k];
                sxy += at[k] * moment[k];
            }
            const double b = (count * sxy - sx * sy) / (count * sxx - sx * sx);
            const double a = (sy - b * sx) / count;
            const double last = up[i];  // the run's last rising crossing
            const double hz = PitchAt(a + b * last);
            // The wave goes on from there until the sound breaks off.
            auto sample = static_cast<size_t>(std::ceil(last));
            while (sample < x.size() &&
                   std::abs(x[sample] - kAmplitude * std::sin(2 * std::numbers::pi * hz *
                                                              (static_cast<double>(sample) - last) /
                                                              kRate)) < kAmplitude / 2)
                ++sample;
            ends.push_back(a + b * last + (static_cast<double>(sample) - last) / kRate);
        }
        runStart = i;
    }
    return ends;
}

struct Spread {
    double min, median, max;
};
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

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
