#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/player_control.h"

namespace zuk::test {

// A scriptable player control: it keeps what it is given, logs every call in order, and lets
// a test set what it reports (position, duration, state) and raise its events. Its own events
// follow the libmpv control (tests/mpv/player_control_contract_test.cpp holds both to the same
// contract): writing a file name reports "opening" at once, play, pause and stop report their
// play state at once (a pause while a file opens makes it open paused), and what the real control
// does later, by itself (finish opening, end a play, report the jump back of a stop), happens on
// advance().
class FakePlayer : public PlayerControl {
  public:
    // Every call, as "name" or "name value", in order.
    std::vector<std::string> log;

    // What the control reports; tests set these freely.
    std::string file;
    double position = 0;
    double length = 0;
    int state = PlayState::Closed;
    int size = DisplaySize::Own;
    double rate = 1;
    int playCount = 1;
    int volume = 0;
    int balance = 0;
    bool mute = false;
    bool clipInfo = false;
    double topTwips = 0;
    double widthTwips = 3585;
    double heightTwips = 3795;
    bool shown = false;
    std::optional<std::pair<double, double>> sizeLimit;  // twips, as last given
    std::optional<Section> section;
    bool held = false;          // holds at the end of its Hold section
    std::vector<double> marks;  // on its seek bar, seconds
    MediaTags mediaTags;        // what the engine read of the file's tags
    // The file's subtitle lines, in order of their starts; a line without an end shows until
    // the next one starts.
    std::vector<SubtitleLine> lines;
    std::string coverArt;  // the bytes of the file's cover art; none when empty
    // Cover art requests not answered yet: the image path and what to tell.
    std::vector<std::pair<std::string, std::function<void(bool)>>> coverArtRequests;

    PlayerEvents* sink = nullptr;

    void setEventSink(PlayerEvents* s) override { sink = s; }
    std::string fileName() const override { return file; }
    void setFileName(const std::string& path) override;
    double currentPosition() const override { return position; }
    void setCurrentPosition(double seconds) override;
    // Nothing is known of a file while it opens.
    double duration() const override { return opening_ ? 0 : length; }
    void setRate(double r) override;
    void setPlayCount(int count) override;
    int displaySize() const override { return size; }
    void setDisplaySize(int s) override;
    void setVolume(int v) override;
    void setBalance(int b) override;
    void setMute(bool on) override;
    void setShowClipInfo(bool on) override;
    int playState() const override { return state; }
    void play() override;
    void pause() override;
    void stop() override;
    void showDialog(int which) override;
    void aboutBox() override;
    double top() const override { return topTwips; }
    void setTop(double twips) override;
    double width() const override { return widthTwips; }
    void setWidth(double twips) override;
    double height() const override { return heightTwips; }
    void setHeight(double twips) override;
    bool visible() const override { return shown; }
    void setVisible(bool on) override;
    // Keeps the limit, and at the own or double size shrinks the control to it (side by side:
    // the real control keeps the picture's aspect, which the fake does not know).
    void setSizeLimit(double widthTwips, double heightTwips) override;
    // Logged only when it changes: the section timer gives it every 10 ms.
    void setSection(const std::optional<Section>& s) override;
    bool heldAtSectionEnd() const override { return held; }
    void setMarks(const std::vector<double>& seconds) override { marks = seconds; }
    MediaTags tags() const override;
    std::optional<SubtitleLine> subtitleLine() const override;
    bool seekSubtitleLine(int direction) override;
    // Kept until answerCoverArt(), as the control answers later.
    void writeCoverArt(const std::string& imagePath, std::function<void(bool)> done) override;
    // Writes coverArt for every request (when there is any) and tells each.
    void answerCoverArt();

    // One step of what the control does by itself once the program waits: finishes an open
    // (a regular file opens; an ".asx" file opens when one of its refs does), reports the
    // position a stop jumped back from, or plays to the end (of a Hold section before the
    // file's, where it holds); false when nothing is left to do.
    // The file keeps the length set for it (length).
    bool advance();

    // Raise events as the real control would.
    void raisePlayState(int newState);
    void raiseOpenState();
    void raiseReady();
    void raisePosition();
    void raisePictureSize();

    // Calls whose log entry starts with prefix.
    std::vector<std::string> calls(const std::string& prefix) const;

  private:
    void record(std::string call) { log.push_back(std::move(call)); }
    void changeOpenState(int newState);
    void changePlayState(int newState);
    void finishOpening();
    // A file is open: it has opened, or a test set a state other than closed.
    bool isOpen() const { return !opening_ && state != PlayState::Closed; }

    bool opening_ = false;      // a file name was written and has not opened or failed yet
    bool opensPaused_ = false;  // paused while opening: it opens paused
    int openState_ = 0;         // 0 closed, 5 opening, 6 open
    bool jumpedBack_ = false;   // a stop moved the position to 0 and has not reported it
    double jumpOrigin_ = 0;
};

}  // namespace zuk::test
