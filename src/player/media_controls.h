#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/observers.h"
#include "playback/media_info.h"

namespace zuk {

class Program;

enum class PlaybackStatus { Playing, Paused, Stopped };

// How the player repeats: not at all, the one medium endlessly (the play count's endless
// option), or the list (list play with list repeat).
enum class LoopStatus { None, Track, Playlist };

// What came of a request to open a URI.
enum class UriOpening { Opened, NotPlayable, NoSuchFile };

// The medium the player holds, as the desktop's media controls show it.
struct Track {
    int number = 0;    // counts the openings of media since start-up; 0: nothing open
    std::string path;  // the list entry it came from: a path or a stream URL
    // The clip information of a wrapped file, completed by what the engine read of the
    // medium's tags; the title falls back to the file name.
    MediaInfo info;
    std::int64_t lengthUs = 0;
    std::string coverFile;  // an image of the medium's cover art, once written; "" for none
};

// What the desktop's media controls (panel, media keys, lock screen) read of the player and
// do with it. Every action is the procedure a user's click runs, so nothing behaves
// differently from the windows: play, pause and stop are the list window's transport bar,
// next and previous the main window's list-play buttons, rate and volume move their sliders.
// Times are microseconds.
class MediaControls {
  public:
    // Removes the cover files that ended runs left behind.
    explicit MediaControls(Program& p);
    ~MediaControls();
    MediaControls(const MediaControls&) = delete;
    MediaControls& operator=(const MediaControls&) = delete;

    PlaybackStatus status() const;
    std::int64_t positionUs() const;
    double rate() const;  // the speed slider's factor
    // The volume slider's place, 0 (its lowest) to 1 (full); 0 while the sound is off.
    double volume() const;
    LoopStatus loopStatus() const;
    bool shuffle() const;  // list play in random order
    double minimumRate() const;
    double maximumRate() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    // A new track for each opening of a medium (the same file again too), from the moment it
    // has opened: while the next one opens, the last one stays with its length, and seeking
    // stays possible.
    const Track& track();

    void play();
    void pause();
    // False, doing nothing, when there is nothing to play: no medium open and an empty list.
    bool playPause();
    // Stops a playing or a paused medium, as the player control's own stop button does.
    void stop();
    // The list-play buttons. A paused player stays paused: the entry they lead to opens at once,
    // paused, instead of starting after the usual moment.
    void next();
    void previous();
    // Relative to the position; back past the start goes to 0, on past the end to the next
    // entry.
    void seekBy(std::int64_t offsetUs);
    // Ignored outside the track.
    void setPosition(std::int64_t positionUs);
    // Through the speed slider (in tenths, within its range); 0 or less pauses.
    void setRate(double rate);
    // Through the volume slider; values above 1 are taken as 1. 0 or less is silence: the
    // slider goes to its lowest and the sound off (the lowest place alone is still heard).
    void setVolume(double volume);
    // Through the play count's options, list play and list repeat: Track selects endless play,
    // Playlist turns list play and list repeat on (and the play count back to its number),
    // None the play count back to its number and list repeat off.
    void setLoopStatus(LoopStatus status);
    // On turns list play and random order on; off turns random order off.
    void setShuffle(bool on);
    // Opens what a URI names as the command line opens a path (a list file fills the list):
    // a file URL of this machine ("file:///...", "file://localhost/...") its local file, a URL
    // of one of the player's stream schemes its stream. Anything else, a URL of another scheme
    // or host, a bare path or a file that is not there, is refused and changes nothing: the
    // list and what plays stay as they were.
    UriOpening openUri(const std::string& uri);
    // Shows the main window, back from minimised.
    void raise();
    // The shutdown of the File menu's end command, saving as always.
    void quit();

    // Told whenever anything the getters read may have changed (often several times for one
    // change: callers compare), and after every jump of the position, with the new position.
    [[nodiscard]] Subscription observeChanges(std::function<void()> fn) {
        return changed_.add(std::move(fn));
    }
    [[nodiscard]] Subscription observeJumps(std::function<void(std::int64_t)> fn) {
        return jumped_.add(std::move(fn));
    }

  private:
    void watch();
    void openDeferredEntryPaused();
    void startTrack();
    void endTrack();
    void askForCoverArt();
    std::int64_t lengthUs() const;

    Program& p_;
    Track track_;
    int openings_ = 0;
    // Answers about cover art may come after this object has gone: they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Observers<> changed_;
    Observers<std::int64_t> jumped_;
    std::vector<Subscription> watching_;
};

// The file types a desktop entry says its program opens: its "MimeType=" list, in order.
std::vector<std::string> DesktopEntryMimeTypes(std::string_view entry);

}  // namespace zuk
