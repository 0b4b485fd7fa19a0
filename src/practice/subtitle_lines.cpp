#include "practice/subtitle_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "player/program.h"
#include "practice/practice_commands.h"
#include "practice/practice_passes.h"
#include "remote/remote_commands.h"

namespace zuk {
namespace {

// A jump out of a running section would be pulled back to its start at once: section play
// stops, and the line jumped to is made the section with ";".
void Jump(Program& p, int direction) {
    if (p.platform.player.seekSubtitleLine(direction)) p.Remote.Check1.setValue(0);
}

// The line shown becomes the section and plays from its start, repeated as "]" repeats: its
// bounds on the hundredth, outward, so that all of the line is heard. A line without an end
// (or none shown) leaves everything as it is.
void TakeLine(Program& p) {
    PlayerControl& player = p.platform.player;
    const std::optional<SubtitleLine> line = player.subtitleLine();
    if (!line || !line->end || !(*line->end > line->start)) return;
    RemoteWindow& r = p.Remote;
    // 4.1 s is 409.99999999999994 hundredths: the slack keeps whole hundredths whole.
    const double start = std::floor(line->start * 100 + 1e-6) / 100;
    const double end = std::min(std::ceil(*line->end * 100 - 1e-6) / 100, player.duration());
    PracticeWindow& w = p.Practice;
    w.LineStart = FormatSectionBound(start);
    w.LineEnd = FormatSectionBound(end);
    r.Text1.setText(w.LineStart);
    r.Text2.setText(w.LineEnd);
    std::string text = line->text;
    std::ranges::replace(text, '\n', ' ');  // the lines of a line, on one
    w.LineText.setCaption(text);
    // The passes of the line are counted from the first.
    ForgetPasses(p);
    StartRepeating(r);
    player.setCurrentPosition(start);
}

}  // namespace

int RestAsLongMs(const Program& p, const Section& section) {
    const double speed = std::max(1, p.Main.Slider1.value()) / 10.0;
    return static_cast<int>(std::lround((section.end - section.start) / speed * 1000));
}

void WireSubtitleLines(Program& p) {
    PracticeWindow& w = p.Practice;
    w.PreviousLine.onClick = [&p] { Jump(p, -1); };
    w.NextLine.onClick = [&p] { Jump(p, 1); };
    w.TakeLine.onClick = [&p] { TakeLine(p); };
    const auto forgetUnlessLine = [&p] {
        PracticeWindow& practice = p.Practice;
        if (p.Remote.Text1.text() != practice.LineStart ||
            p.Remote.Text2.text() != practice.LineEnd)
            practice.LineText.setCaption("");
    };
    w.LineWatch[0] = p.Remote.Text1.observe(forgetUnlessLine);
    w.LineWatch[1] = p.Remote.Text2.observe(forgetUnlessLine);
    w.LineWatch[2] = p.observePlayerEvents([&p](PlayerEvent e) {
        if (e == PlayerEvent::OpenState) p.Practice.LineText.setCaption("");
    });
}

}  // namespace zuk
