#include "remote/remote_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "controls/number_text.h"
#include "playback/play_sequencing.h"
#include "player/program.h"
#include "practice/practice_passes.h"
#include "practice/section_marks.h"

namespace zuk {
namespace {

constexpr const char* kStepTitle = "Tavrin MediaPlayer - 早送り・巻戻しの設定";
constexpr const char* kStepPrompt =
    "早送り・巻戻しの間隔を入力してください。(秒)\r\n(-"
    "32768から32767までで指定してください。負は巻戻しです。)";

// A backward skip that would reach the start or pass it is ignored; forward has no limit.
void Skip(Program& p, const Button& button) {
    if (!IsNumber(button.caption())) return;
    PlayerControl& player = p.platform.player;
    const double step = LeadingNumber(button.caption());
    if (step + player.currentPosition() > 0)
        player.setCurrentPosition(step + player.currentPosition());
}

bool ChangeStep(Program& p, Button& button, KeyModifiers modifiers) {
    if (!modifiers.onlyCtrl()) return false;
    const std::string typed =
        p.platform.dialogs.inputBox(kStepPrompt, kStepTitle, button.caption());
    if (IsNumber(typed))
        button.setCaption(typed);  // as typed; the range in the prompt is not enforced
    return true;
}

// The largest outer size (twips): 2895 x 2820 allowed for the frame of the platform the window
// was laid out on; a larger frame (a window manager's title bar) would cut the bottom row, so
// the limit grows to hold the controls inside whatever frame the window has.
int MostWidth(const RemoteWindow& w) {
    return std::max(2895, RemoteWindow::kClientWidth + w.frameWidth());
}
int MostHeight(const RemoteWindow& w) {
    return std::max(2820, RemoteWindow::kClientHeight + w.frameHeight());
}

void LimitSize(RemoteWindow& w) {
    if (w.width() > MostWidth(w)) w.setWidth(MostWidth(w));
    if (w.height() > MostHeight(w)) w.setHeight(MostHeight(w));
}

// A window at its old limit, as it opens, grows with the limit when its frame shows up.
void FollowFrame(RemoteWindow& w, int& mostWidth, int& mostHeight) {
    if (w.width() == mostWidth) w.setWidth(MostWidth(w));
    if (w.height() == mostHeight) w.setHeight(MostHeight(w));
    mostWidth = MostWidth(w);
    mostHeight = MostHeight(w);
}

double Hundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

// Section timer: jumps to the start, and at the end repeats or stops and moves the list on.
// The player keeps the end itself, to the sample (it loops, or holds until stopped here); the
// position test still catches a jump past the end.
void SectionTick(Program& p) {
    PlayerControl& player = p.platform.player;
    const std::optional<Section> section = ValidSection(p);
    player.setSection(section);
    if (!section) return ForgetPasses(p);
    TrackPasses(p);
    if (Hundredths(player.currentPosition()) < section->start)
        player.setCurrentPosition(section->start);
    if (Hundredths(player.currentPosition()) <= section->end && !player.heldAtSectionEnd()) return;
    if (section->atEnd == Section::AtEnd::Loop) {
        player.setCurrentPosition(section->start);
        return;
    }
    if (p.Remote.Check2.ticked() && NextPass(p, *section)) return;
    player.stop();
    player.setCurrentPosition(section->end);
    PlayStateChange(p, PlayState::SectionEnd, PlayState::Playing);
}

void WireBound(Program& p, TextBox& bound) {
    bound.keyFilter = [](char32_t key) {
        return (key >= U'0' && key <= U'9') || key == U'\b' || key == U'.';
    };
    bound.onChange = [&p, &bound] {
        if (bound.text().empty()) return bound.setText("0");
        ShowSectionMarks(p);
    };
}

void WireSection(Program& p) {
    RemoteWindow& r = p.Remote;
    PlayerControl& player = p.platform.player;
    r.Command2.onClick = [&r, &player] {
        r.Text1.setText(FormatSectionBound(player.currentPosition()));
    };
    r.Command3.onClick = [&r, &player] {
        r.Text2.setText(FormatSectionBound(player.currentPosition()));
        if (r.Check1.ticked() && IsNumber(r.Text1.text()))
            player.setCurrentPosition(LeadingNumber(r.Text1.text()));
    };
    r.Command4.onClick = [&r] {
        r.Text1.setText("0");
        r.Text2.setText("0");
    };
    r.Check1.onClick = [&p, &r, &player] {
        r.Timer1.setEnabled(r.Check1.ticked());
        if (r.Check1.ticked()) return;
        player.setSection(std::nullopt);  // the media plays whole
        ForgetPasses(p);
    };
    WireBound(p, r.Text1);
    WireBound(p, r.Text2);
    r.Timer1.onTick = [&p] { SectionTick(p); };
}

}  // namespace

std::optional<Section> ValidSection(const Program& p) {
    const RemoteWindow& r = p.Remote;
    if (!IsNumber(r.Text1.text()) || !IsNumber(r.Text2.text())) return std::nullopt;
    const double start = LeadingNumber(r.Text1.text());
    const double end = LeadingNumber(r.Text2.text());
    const double length = p.platform.player.duration();
    if (!(start < end) || !r.Check1.ticked() || start > length || end > length) return std::nullopt;
    // Repeated: the player loops by itself, unless the practice window runs the passes.
    Section::AtEnd atEnd = Section::AtEnd::Hold;
    if (r.Check2.ticked())
        atEnd = PracticeRunsPasses(p) ? Section::AtEnd::Pass : Section::AtEnd::Loop;
    return Section{start, end, atEnd};
}

std::string FormatSectionBound(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", Hundredths(seconds));
    return text;
}

void WireRemoteCommands(Program& p) {
    RemoteWindow& r = p.Remote;
    for (Button& button : r.Command1) {
        button.onClick = [&p, &button] { Skip(p, button); };
        button.onMouseDown = [&p, &button](KeyModifiers m) { return ChangeStep(p, button, m); };
    }
    r.onResize = [&r] { LimitSize(r); };
    r.onFrame = [&r, mostWidth = MostWidth(r), mostHeight = MostHeight(r)]() mutable {
        FollowFrame(r, mostWidth, mostHeight);
    };
    r.onCloseRequest = [&p] {
        p.Main.mnuSetRemote.setChecked(false);
        if (p.Remote.ShuttingDown) return true;
        p.Remote.hide();
        return false;
    };
    WireSection(p);
}

}  // namespace zuk
