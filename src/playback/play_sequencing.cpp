#include "playback/play_sequencing.h"

#include <cmath>
#include <random>
#include <string>

#include "controls/number_text.h"
#include "platform/ascii_case.h"
#include "playback/open_media.h"
#include "playback/sound_speed.h"
#include "player/layout.h"
#include "player/program.h"

namespace zuk {
namespace {

int ListPosition(const Program& p) {
    return static_cast<int>(LeadingNumber(p.Main.Text2.text()));
}

// The list length as Label4 shows it: the text after its first character ("/12" gives "12").
std::string ListLengthText(const Program& p) {
    const std::string& caption = p.Main.Label4.caption();
    return caption.empty() ? std::string() : caption.substr(1);
}

void SetListPosition(Program& p, int position) {
    p.Main.Text2.setText(std::to_string(position));
}

void Previous(Program& p) {
    const int position = ListPosition(p);
    if (position > 1) SetListPosition(p, position - 1);
    p.Main.Timer2.start();
}

bool AtLastEntry(const Program& p) {
    return EqualIgnoringCase(p.Main.Text2.text(), ListLengthText(p));
}

void Next(Program& p) {
    MainWindow& m = p.Main;
    const std::string length = ListLengthText(p);
    if (AtLastEntry(p)) {
        if (!m.Check2.ticked()) return;  // the last entry has ended: play ends
        m.Text2.setText("1");
        m.Timer2.start();
        return;
    }
    const int position = ListPosition(p);
    if (position < LeadingNumber(length)) SetListPosition(p, position + 1);
    m.Timer2.start();
}

// Timer2: starts entry Text2 once list play is on.
void DeferredStart(Program& p) {
    MainWindow& m = p.Main;
    m.ScreenTime.start();
    if (!m.Check1.ticked()) return;
    m.Timer2.stop();
    ListBox& list = p.List.List1;
    list.selectNone();
    const int index = ListPosition(p) - 1;
    if (index < 0 || index >= list.count()) return;  // the position names no entry
    list.setSelected(index, true);
    list.setCurrentIndex(index);
    OpenMedia(p, std::string(list.text(index)));
}

// Full screen and free size leave the window's size to the user.
bool PictureSizeChosen(const Program& p) {
    return !p.Main.Check3.ticked() && !p.Main.Check6.ticked();
}

void ApplyChosenPictureSize(Program& p) {
    if (!PictureSizeChosen(p)) return;
    p.platform.player.setDisplaySize(ChosenPictureSize(p));
    if (p.Main.state() == WindowState::Normal) FitWindowToPicture(p);
}

// Whole seconds, fractions dropped (also for negative values).
int WholeSeconds(double seconds) {
    return static_cast<int>(std::trunc(seconds));
}

// Timer1: keeps the main and list windows in step with the player.
void Synchronise(Program& p) {
    PlayerControl& player = p.platform.player;
    TopMostPendingStep(p);
    const double position = player.currentPosition();
    if (position > 2) p.List.Slider1.setMax(WholeSeconds(player.duration()));
    // While the user holds the seek slider, only the user moves it.
    if (p.Main.mnuFileListshow.checked() && p.List.SliderFollows && position != -1)
        p.List.Slider1.setValue(WholeSeconds(position));
    FullScreenCheckStep(p);
    SpeedHandling(p);
}

}  // namespace

bool PreviousStartsAnEntry(const Program& p) {
    return p.Main.Command4.enabled() && !p.List.List1.empty();
}

bool NextStartsAnEntry(const Program& p) {
    if (!p.Main.Command5.enabled() || p.List.List1.empty()) return false;
    if (AtLastEntry(p)) return p.Main.Check2.ticked();
    return ListPosition(p) < LeadingNumber(ListLengthText(p));
}

void AdvanceList(Program& p) {
    MainWindow& m = p.Main;
    if (!m.Check5.ticked()) {
        Next(p);
        return;
    }
    // Uniform over all entries, the current one included; repeats are allowed.
    const int count = p.List.List1.count();
    const int position = count > 0 ? std::uniform_int_distribution<int>(1, count)(p.Random) : 1;
    SetListPosition(p, position);
    m.Timer2.start();
}

void PlayStateChange(Program& p, int oldState, int newState) {
    PlayerControl& player = p.platform.player;
    ApplyChosenPictureSize(p);
    const bool fileEnded =
        newState == PlayState::Stopped &&
        WholeSeconds(player.currentPosition()) == WholeSeconds(player.duration());
    if (fileEnded) AdvanceList(p);
    if (oldState == PlayState::SectionEnd && newState == PlayState::Playing) AdvanceList(p);
    if (newState == PlayState::Playing && p.Main.Check3.ticked())
        player.setDisplaySize(DisplaySize::FullScreen);
    SpeedHandling(p);
}

void PictureSizeChange(Program& p) {
    if (PictureSizeChosen(p) && p.Main.state() == WindowState::Normal) FitWindowToPicture(p);
}

void OpenFailed(Program& p) {
    MainWindow& m = p.Main;
    if (!m.Check1.ticked()) return;
    if (++p.DeadEntriesInARow >= p.List.List1.count()) {
        p.DeadEntriesInARow = 0;  // a later start by the user gets a whole pass again
        return;
    }
    // The control may report the failure while it is still being given the file, that is from
    // within the start below: that report only asks the loop here for one more step.
    if (p.SkippingDeadEntries) {
        p.DeadEntryPending = true;
        return;
    }
    p.SkippingDeadEntries = true;
    do {
        p.DeadEntryPending = false;
        AdvanceList(p);
        if (m.Timer2.enabled()) DeferredStart(p);
    } while (p.DeadEntryPending);
    p.SkippingDeadEntries = false;
}

void ReadyStateChange(Program& p, int state) {
    if (state != kReadyStateComplete) return;
    p.DeadEntriesInARow = 0;
    const MainWindow& m = p.Main;
    const bool own = m.Option1.value() && !m.Check3.ticked() && !m.Check6.ticked();
    p.platform.player.setDisplaySize(own ? DisplaySize::Own : DisplaySize::Double);
}

void PositionChange(Program& p) {
    PlayerControl& player = p.platform.player;
    if (p.Main.mnuFileListshow.checked() && p.List.SliderFollows)
        p.List.Slider1.setValue(
            static_cast<int>(std::nearbyint(player.currentPosition())));  // halves to even
    p.List.Slider1.setMax(WholeSeconds(player.duration()));
}

void WirePlaySequencing(Program& p) {
    MainWindow& m = p.Main;
    m.Text2.onChange = [&m] {
        if (m.Text2.text().empty()) {
            m.Text2.setText("1");
        } else {
            m.Timer2.stop();  // a pending deferred start is cancelled
        }
    };
    m.Text2.keyFilter = [](char32_t) { return false; };
    m.Command4.onClick = [&p] { Previous(p); };
    m.Command5.onClick = [&p] { Next(p); };
    m.Timer2.onTick = [&p] { DeferredStart(p); };
    m.Timer1.onTick = [&p] { Synchronise(p); };
}

}  // namespace zuk
