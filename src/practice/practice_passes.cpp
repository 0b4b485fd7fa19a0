#include "practice/practice_passes.h"

#include <string>

#include "controls/number_text.h"
#include "player/program.h"

namespace zuk {
namespace {

// The passes to play: 0 (a blank box, or 0) is endless.
int PassCount(const PracticeWindow& w) {
    return IsNumber(w.Count.text()) ? static_cast<int>(LeadingNumber(w.Count.text())) : 0;
}

void ShowPass(Program& p, int pass) {
    PracticeWindow& w = p.Practice;
    w.PassNumber = pass;
    const int count = PassCount(w);
    w.Pass.setCaption(pass == 0 ? std::string()
                                : std::to_string(pass) + "/" +
                                      (count > 0 ? std::to_string(count) : std::string("∞")));
}

}  // namespace

bool PracticeRunsPasses(const Program& p) {
    return PassCount(p.Practice) > 0;
}

void TrackPasses(Program& p) {
    const bool runs = p.Remote.Check2.ticked() && PracticeRunsPasses(p);
    if (!runs) return ForgetPasses(p);
    if (p.Practice.PassNumber == 0) ShowPass(p, 1);
}

bool NextPass(Program& p, const Section& section) {
    PracticeWindow& w = p.Practice;
    if (!PracticeRunsPasses(p)) return false;
    if (w.PassNumber >= PassCount(w)) {
        ShowPass(p, 0);
        return false;
    }
    ShowPass(p, w.PassNumber + 1);
    PlayerControl& player = p.platform.player;
    player.setCurrentPosition(section.start);
    player.play();  // the player held at the end mark: it plays the next pass
    return true;
}

void ForgetPasses(Program& p) {
    if (p.Practice.PassNumber != 0) ShowPass(p, 0);
}

void WirePasses(Program& p) {
    TextBox& count = p.Practice.Count;
    count.keyFilter = [](char32_t key) { return (key >= U'0' && key <= U'9') || key == U'\b'; };
    // A count typed during the practice shows at once against the pass under way.
    count.onChange = [&p] {
        if (p.Practice.PassNumber != 0) ShowPass(p, p.Practice.PassNumber);
    };
}

}  // namespace zuk
