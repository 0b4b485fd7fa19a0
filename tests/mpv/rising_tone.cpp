// A test clip whose tone rises steadily in pitch, and the reading of captures of it.
#include "rising_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/files.h"

namespace zuk::test {
namespace {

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

// The clip's seconds played per second of the capture over waves from..to of a run: the
// slope of a straight line through their moments, by least squares.
double RunSpeed(const std::vector<double>& at, const std::vector<double>& moment, size_t from,
                size_t to) {
    const auto n = static_cast<double>(to - from);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t k = from; k < to; ++k) {
        sx += at[k];
        sy += moment[k];
        sxx += at[k] * at[k];
        sxy += at[k] * moment[k];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx) * kRate;
}

}  // namespace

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

// Where the clip's sound stopped each time it broke off in the capture (a jump back, or the
// end of the sound), as moments of the clip in seconds.
//
// The distance between rising zero crossings gives the pitch there, so the moment of the
// clip. A run of crossings whose moments keep rising is one stretch of the clip played
// through; it breaks where the moment falls back. The end of a run is its last crossing, at
// the moment a straight line through the run's last moments gives, plus the samples after
// that crossing that still continue its wave.
std::vector<Stretch> Stretches(const std::vector<double>& x) {
    const std::vector<double> up = RisingCrossings(x);
    std::vector<double> at, moment;  // per wave: its middle (samples) and moment of the clip
    for (size_t i = 1; i < up.size(); ++i) {
        at.push_back((up[i - 1] + up[i]) / 2);
        moment.push_back(MomentOf(kRate / (up[i] - up[i - 1])));
    }
    std::vector<Stretch> runs;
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
            runs.push_back({a + b * last + (static_cast<double>(sample) - last) / kRate,
                            RunSpeed(at, moment, runStart, i), static_cast<double>(sample)});
        }
        runStart = i;
    }
    return runs;
}

std::vector<double> PassEnds(const std::vector<double>& x) {
    std::vector<double> ends;
    for (const Stretch& run : Stretches(x)) ends.push_back(run.end);
    return ends;
}

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace zuk::test
