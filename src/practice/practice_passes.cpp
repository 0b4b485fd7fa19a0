#include "practice/practice_passes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/number_text.h"
#include "player/program.h"
#include "practice/routine.h"
#include "practice/subtitle_lines.h"

namespace zuk {
namespace {

// The passes to play: 0 (a blank box, or 0) is endless, but one in a routine, which must go on.
int PassCount(const Program& p) {
    const std::string& text = p.Practice.Count.text();
    const int count = IsNumber(text) ? static_cast<int>(LeadingNumber(text)) : 0;
    return count == 0 && RoutineRuns(p) ? 1 : count;
}

// A speed box in tenths, within lo and hi; no number gives fallback.
int Tenths(const TextBox& box, int lo, int hi, int fallback) {
    if (!IsNumber(box.text())) return fallback;
    return std::clamp(static_cast<int>(std::lround(LeadingNumber(box.text()) * 10)), lo, hi);
}

void ShowPass(Program& p, int pass) {
    PracticeWindow& w = p.Practice;
    w.PassNumber = pass;
    const int count = PassCount(p);
    w.Pass.setCaption(pass == 0 ? std::string()
                                : std::to_string(pass) + "/" +
                                      (count > 0 ? std::to_string(count) : std::string("∞")));
    // Set before the pass plays a sound: the speed slider and its label follow.
    if (pass > 0 && w.TrainerOn.ticked()) p.Main.Slider1.setValue(TrainerTenths(w, pass));
}

// How late, on average, the section timer's 10 ms tick finds a pass held at its end.
constexpr int kMeanNoticeMs = 5;

// The rest between passes in milliseconds: 0 to 10 s, in tenths.
int RestMs(const PracticeWindow& w) {
    if (!IsNumber(w.Rest.text())) return 0;
    const double seconds = std::clamp(LeadingNumber(w.Rest.text()), 0.0, kRestSecondsHigh);
    return static_cast<int>(std::lround(seconds * 10)) * 100;
}

}  // namespace

int TrainerTenths(const PracticeWindow& w, int pass) {
    const int first = Tenths(w.FirstSpeed, kSpeedTenthsLow, kSpeedTenthsHigh, 10);
    const int top =
        std::max(first, Tenths(w.TopSpeed, kSpeedTenthsLow, kSpeedTenthsHigh, kSpeedTenthsHigh));
    const int step = Tenths(w.SpeedStep, 0, kStepTenthsHigh, 0);
    return std::min(top, first + (pass - 1) * step);
}

bool PracticeRunsPasses(const Program& p) {
    const PracticeWindow& w = p.Practice;
    return PassCount(p) > 0 || RestMs(w) > 0 || w.RestAsLong.ticked() || w.TrainerOn.ticked();
}

void TrackPasses(Program& p) {
    const bool runs = p.Remote.Check2.ticked() && PracticeRunsPasses(p);
    if (!runs) return ForgetPasses(p);
    // After the last pass the player stands stopped at the end mark, the trainer's last speed
    // shown: a new count starts once the section plays again.
    if (p.Practice.PassNumber == 0 && p.platform.player.playState() != PlayState::Stopped)
        ShowPass(p, 1);
}

bool NextPass(Program& p, const Section& section) {
    PracticeWindow& w = p.Practice;
    if (!PracticeRunsPasses(p)) return false;
    Section next = section;
    if (PassCount(p) > 0 && w.PassNumber >= PassCount(p)) {
        ShowPass(p, 0);
        const std::optional<Section> following = NextRoutineSection(p);
        if (!following) return false;
        next = *following;
    }
    // Taken before the trainer sets the next pass's speed: a rest as long as the pass is as
    // long as the pass just heard.
    const int rest = w.RestAsLong.ticked() ? RestAsLongMs(p, section) : RestMs(w);
    ShowPass(p, w.PassNumber + 1);
    PlayerControl& player = p.platform.player;
    if (rest == 0) {
        player.setCurrentPosition(next.start);
        player.play();  // the player held at the end mark: it plays the next pass
        return true;
    }
    // The player waits at the start, paused, for the rest: nothing plays in between, and the
    // next pass starts from a position the engine has already found.
    player.pause();
    player.setCurrentPosition(next.start);
    // The section timer finds the hold up to one of its 10 ms ticks late, 5 ms on average: the
    // rest counts from the hold itself.
    w.RestTimer.setInterval(std::max(1, rest - kMeanNoticeMs));
    w.RestTimer.start();
    return true;
}

void ForgetPasses(Program& p) {
    if (p.Practice.PassNumber != 0) ShowPass(p, 0);
}

void WirePasses(Program& p) {
    PracticeWindow& w = p.Practice;
    w.Rest.keyFilter = [](char32_t key) {
        return (key >= U'0' && key <= U'9') || key == U'\b' || key == U'.';
    };
    // A player stopped or played on during the rest is left as it is.
    w.RestTimer.onTick = [&p] {
        p.Practice.RestTimer.stop();
        PlayerControl& player = p.platform.player;
        if (player.playState() == PlayState::Paused) player.play();
    };
    for (TextBox* speed : {&w.FirstSpeed, &w.SpeedStep, &w.TopSpeed})
        speed->keyFilter = w.Rest.keyFilter;
    TextBox& count = w.Count;
    count.keyFilter = [](char32_t key) { return (key >= U'0' && key <= U'9') || key == U'\b'; };
    // A count typed during the practice shows at once against the pass under way.
    count.onChange = [&p] {
        if (p.Practice.PassNumber != 0) ShowPass(p, p.Practice.PassNumber);
    };
}

}  // namespace zuk
