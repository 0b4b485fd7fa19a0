#include "practice/practice_commands.h"

#include "player/program.h"
#include "practice/kept_sections.h"
#include "practice/nudging.h"
#include "practice/practice_passes.h"
#include "practice/subtitle_lines.h"

namespace zuk {
namespace {

void TogglePractice(Program& p) {
    MainWindow& m = p.Main;
    m.mnuSetPractice.setChecked(!m.mnuSetPractice.checked());
    if (!m.mnuSetPractice.checked()) {
        p.Practice.hide();
        return;
    }
    p.Practice.show();
    if (m.mnuSetTemae.checked()) p.platform.windowOps.setTopMost(p.Practice, 1);
}

// "]" marks the end and, when section play is off, starts the loop at once: section play and
// its repeat on, back to the start.
void TakeEnd(RemoteWindow& r) {
    StartRepeating(r);
    r.Command3.click();
}

// "\" forgets the section and lets the media play on from where it is.
void Clear(RemoteWindow& r) {
    r.Command4.click();
    r.Check1.setValue(0);
}

}  // namespace

void StartRepeating(RemoteWindow& r) {
    if (r.Check1.ticked()) return;
    r.Check2.setValue(1);
    r.Check1.setValue(1);
}

void WirePracticeCommands(Program& p) {
    PracticeWindow& w = p.Practice;
    RemoteWindow& r = p.Remote;
    p.Main.mnuSetPractice.onClick = [&p] { TogglePractice(p); };
    w.onCloseRequest = [&p] {
        p.Main.mnuSetPractice.setChecked(false);
        if (p.Practice.ShuttingDown) return true;
        p.Practice.hide();
        return false;
    };
    w.TakeStart.onClick = [&r] { r.Command2.click(); };
    w.TakeEnd.onClick = [&r] { TakeEnd(r); };
    w.Clear.onClick = [&r] { Clear(r); };
    WireNudging(p);
    WirePasses(p);
    WireKeptSections(p);
    WireSubtitleLines(p);
}

}  // namespace zuk
