#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuk {

// The player control's members by their dispatch ids: the comments below name each member
// by its id, so that a logged or reported call can be matched to its member.
enum class DispatchId : int {
    Volume = 19,             // write, 1/100 dB: 0 full, -2500 is 25 dB down
    Balance = 20,            // write, same scale; negative attenuates the right side
    ShowClipInfo = 22,       // write, bool: the clip information panel
    Duration = 1003,         // read, seconds
    FileName = 1026,         // read/write: writing opens and starts playing
    CurrentPosition = 1027,  // read/write, seconds; writing seeks
    Rate = 1028,             // write, 1 = normal speed
    PlayCount = 1030,        // write, plays before the control stops; 0 = endlessly
    DisplaySize = 1032,      // read/write, see DisplaySize
    PlayState = 1068,        // read, see PlayState
    Mute = 1089,             // write, bool
    Play = 2001,
    Pause = 2002,
    Stop = 2003,
    ShowDialog = 2033,  // method, 1 = statistics dialog
    AboutBox = -552,    // method
};

// Values of PlayState (1068). SectionEnd is no state of the control: the section play hands
// it as the old state to PlayStateChange to mean "the section has ended".
namespace PlayState {
inline constexpr int Stopped = 0;
inline constexpr int Paused = 1;
inline constexpr int Playing = 2;
inline constexpr int Closed = 6;
inline constexpr int SectionEnd = 9;
}  // namespace PlayState

// Values of DisplaySize (1032).
namespace DisplaySize {
inline constexpr int Own = 0;
inline constexpr int Double = 2;
inline constexpr int FullScreen = 3;
inline constexpr int Fit = 4;
}  // namespace DisplaySize

// Values of the open-state event the control raises: Opening to Closed is a file that could
// not be opened.
namespace OpenState {
inline constexpr int Closed = 0;
inline constexpr int Opening = 5;
inline constexpr int Open = 6;
}  // namespace OpenState

inline constexpr int kReadyStateComplete = 4;

// A stretch of the media whose end the control keeps itself, to the sample: a timer that
// watched the position would let each pass run on for the time it takes to notice.
struct Section {
    // At the end the control jumps back to the start (Loop), or holds there (Hold, Pass): it
    // stays at the end, still reporting that it plays, until the program stops it or plays
    // on. A Hold end that is the file's own end is the end of the file (the play count plays
    // the file again); a Pass end holds there too, for the program to play the next pass.
    enum class AtEnd { Loop, Hold, Pass };
    double start = 0;  // seconds
    double end = 0;    // seconds, after start
    AtEnd atEnd = AtEnd::Hold;
    bool operator==(const Section&) const = default;
};

// A line of the open medium's subtitles, in seconds of the media.
struct SubtitleLine {
    double start = 0;
    std::optional<double> end;  // none: the subtitles give the line no end
    std::string text;           // without its formatting; empty for a picture
    bool operator==(const SubtitleLine&) const = default;
};

// What the engine read of an open medium's own tags (ID3 version 2, Vorbis comments, MP4 or
// ASF tags...), as UTF-8; empty where it found nothing. The clip information the control
// shows comes from elsewhere (an ASX file's entry).
struct MediaTags {
    std::string title;
    std::string artist;
    std::string album;
    bool operator==(const MediaTags&) const = default;
};

// The events the control raises; the main window handles them. All run on the UI thread.
class PlayerEvents {
  public:
    virtual void openStateChange(int oldState, int newState) = 0;
    virtual void playStateChange(int oldState, int newState) = 0;
    virtual void positionChange(double oldPosition, double newPosition) = 0;
    virtual void readyStateChange(int state) = 0;
    // The control resized itself to a picture size that became known after the file opened
    // (the aspect-corrected size of a picture whose pixels are not square).
    virtual void pictureSizeChange() = 0;

  protected:
    ~PlayerEvents() = default;
};

// The media player control MP1, by the roles the program uses. The extender properties
// (top, width, height, visible) place the control in the main window, in twips.
class PlayerControl {
  public:
    virtual ~PlayerControl() = default;

    virtual void setEventSink(PlayerEvents* sink) = 0;

    virtual std::string fileName() const = 0;               // 1026
    virtual void setFileName(const std::string& path) = 0;  // 1026
    virtual double currentPosition() const = 0;             // 1027
    virtual void setCurrentPosition(double seconds) = 0;    // 1027
    virtual double duration() const = 0;                    // 1003
    virtual void setRate(double rate) = 0;                  // 1028
    virtual void setPlayCount(int count) = 0;               // 1030
    virtual int displaySize() const = 0;                    // 1032
    virtual void setDisplaySize(int size) = 0;              // 1032
    virtual void setVolume(int hundredthsDb) = 0;           // 19
    virtual void setBalance(int hundredthsDb) = 0;          // 20
    virtual void setMute(bool on) = 0;                      // 1089
    virtual void setShowClipInfo(bool on) = 0;              // 22
    virtual int playState() const = 0;                      // 1068
    virtual void play() = 0;                                // 2001
    virtual void pause() = 0;                               // 2002
    virtual void stop() = 0;                                // 2003
    virtual void showDialog(int which) = 0;                 // 2033
    virtual void aboutBox() = 0;                            // -552

    // The section that passes end at, or none: the media plays whole. Writing a file name
    // drops it.
    virtual void setSection(const std::optional<Section>& section) = 0;
    // True while playback holds at the end of a Hold section: it got there by itself, and
    // nothing has played, paused, stopped or moved it since.
    virtual bool heldAtSectionEnd() const = 0;

    // The subtitle line shown at the current position (of the subtitles inside the file, or of
    // a subtitle file beside it with the same name); none between lines, without subtitles,
    // while nothing is open and while the control has not yet got to a position it was sent to.
    virtual std::optional<SubtitleLine> subtitleLine() const = 0;
    // Jumps to the start of the next line that starts after the current position (direction
    // 1), or of the last one that ended before it (-1: inside a line, the one before); false,
    // and no jump, where there is no such line, or while the control has not yet got to a
    // position it was sent to. Of the subtitles inside a file only the lines read so far are
    // known.
    virtual bool seekSubtitleLine(int direction) = 0;

    // Moments of the media (seconds) marked on the control's seek bar: the section's bounds.
    virtual void setMarks(const std::vector<double>& seconds) = 0;

    // The open medium's tags; all empty while nothing is open.
    virtual MediaTags tags() const = 0;
    // Writes the picture the open medium carries (its cover art) to imagePath as a JPEG file,
    // away from the UI thread; done then runs on the UI thread with whether it was written
    // (false: no such picture, no medium open, a stream). A request that a later one replaces
    // before it has begun is dropped, done and all.
    virtual void writeCoverArt(const std::string& imagePath,
                               std::function<void(bool written)> done) = 0;

    // Extender properties, twips.
    virtual double top() const = 0;
    virtual void setTop(double twips) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double twips) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double twips) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool on) = 0;

    // The largest size (twips, the control's bars included) that the control takes at the
    // picture's own or double size: a picture too large for it is shown smaller, its aspect
    // kept. Until the first call only the picture's size counts; free size and full screen
    // take no notice of it.
    virtual void setSizeLimit(double widthTwips, double heightTwips) = 0;
};

}  // namespace zuk
