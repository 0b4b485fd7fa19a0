#include "practice/nudging.h"

#include <algorithm>
#include <cmath>

#include "controls/number_text.h"
#include "player/program.h"
#include "remote/remote_commands.h"

namespace zuk {

std::string NudgedBound(const std::string& text, int hundredths, double length) {
    if (!IsNumber(text)) return text;
    // Counted in whole hundredths, so that steps add up without drifting off the grid.
    double moved = static_cast<double>(std::lround(LeadingNumber(text) * 100) + hundredths) / 100;
    if (length > 0) moved = std::min(moved, length);
    return FormatSectionBound(std::max(0.0, moved));
}

void WireNudging(Program& p) {
    p.Practice.onNudge = [&p](PracticeWindow::Bound which, int hundredths) {
        RemoteWindow& r = p.Remote;
        TextBox& bound = which == PracticeWindow::Bound::Start ? r.Text1 : r.Text2;
        bound.setText(NudgedBound(bound.text(), hundredths, p.platform.player.duration()));
        // The section timer would take the new bound within 10 ms; a nudge is heard at once.
        if (r.Timer1.enabled()) r.Timer1.tick();
    };
}

}  // namespace zuk
