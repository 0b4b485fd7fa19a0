#pragma once

#include <string>
#include <vector>

// A clip whose tone rises steadily in pitch tells by its pitch which moment of the clip is
// sounding, so a capture of the engine's sound shows where each pass of a section really
// ended, and how fast it played.
namespace zuk::test {

constexpr int kRate = 48000;      // samples a second, of the clip and of the capture
constexpr double kLowHz = 200;    // pitch at the clip's start
constexpr double kRiseHz = 4000;  // pitch rise a second: 10 ms of the clip are 40 Hz apart
constexpr double kAmplitude = 16000;

// A stereo 16-bit WAV of the rising tone, both sides alike.
std::string RisingToneWav(double seconds);

// The left side of a captured 16-bit stereo WAV.
std::vector<double> LeftSide(const std::string& path);

// One stretch of the clip played through in a capture.
struct Stretch {
    double end;        // the moment of the clip (seconds) where the sound broke off
    double speed;      // the clip's seconds played per second of the capture
    double endSample;  // where in the capture it broke off
};

// The stretches of the clip in a capture, in order; see rising_tone.cpp.
std::vector<Stretch> Stretches(const std::vector<double>& x);

// Where the clip's sound stopped each time it broke off in the capture (a jump back, or the
// end of the sound), as moments of the clip in seconds.
std::vector<double> PassEnds(const std::vector<double>& x);

struct Spread {
    double min, median, max;
};
Spread SpreadOf(std::vector<double> v);

}  // namespace zuk::test
