// The subtitle lines of the open file, as the practice window steps through them.
#include <cmath>
#include <limits>

#include "mpv/mpv_player.h"

namespace zuk {

// The engine shows a subtitle file beside the media (sub-auto) and a subtitle track marked as
// the file's default by itself; a track without that mark it leaves off. A learner's lesson
// seldom marks its one track: the first one is shown then, for this file only.
void MpvPlayer::showSubtitles() {
    if (engine_.integer(Prop::SubtitleTrack, -1) < 0 && engine_.hasTrack("sub"))
        engine_.setText(Prop::FileSubtitleTrack, "1");
}

std::optional<SubtitleLine> MpvPlayer::subtitleLine() const {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // Until a jump has landed the engine still shows the line where it stands.
    if (!loaded_ || pendingSeek_) return std::nullopt;
    const double start = engine_.number(Prop::SubtitleStart, kNone);
    if (!std::isfinite(start)) return std::nullopt;
    SubtitleLine line{start, std::nullopt, engine_.text(Prop::SubtitleText)};
    if (const double end = engine_.number(Prop::SubtitleEnd, kNone); std::isfinite(end))
        line.end = end;
    return line;
}

// The engine's own jump to a line lands 10 ms before the line when going back (rounding meant
// for video frames), where nothing shows yet: paused there, the line would not be found. So
// the line is looked up with sub-step, which changes the subtitle delay by as much as the
// line's start lies from the current position (not at all when there is no such line); the
// delay is put back and the jump goes to that start. The engine finds lines on whole
// milliseconds, and so does the jump.
//
// The engine looks lines up from where it stands: while it has not yet landed where it was sent
// (a key held down repeats faster than that), a jump would find the line it is going to again,
// so none is made.
bool MpvPlayer::seekSubtitleLine(int direction) {
    if (!loaded_ || direction == 0 || pendingSeek_) return false;
    const double delay = engine_.number(Prop::SubtitleDelay);
    const double now = engine_.number(Prop::TimePos, lastPosition_);
    engine_.command({"sub-step", direction > 0 ? "1" : "-1"});
    const double shift = engine_.number(Prop::SubtitleDelay) - delay;
    if (shift == 0) return false;
    engine_.setNumber(Prop::SubtitleDelay, delay);
    setCurrentPosition(std::round((now - shift) * 1000) / 1000);
    return true;
}

}  // namespace zuk
