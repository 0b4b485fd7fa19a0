#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct mpv_handle;

namespace zuk {

// Every engine property the control uses; their mpv names live in one table in the .cpp.
enum class Prop {
    Pause,
    EofReached,
    TimePos,
    Duration,
    Width,  // decoded (or container) picture size, pixels
    Height,
    DisplayWidth,  // after aspect correction, once the first frame is out
    DisplayHeight,
    // Degrees the picture is turned by (0, 90, 180, 270): as its track is marked, known once
    // the file is open; as the video output turns it, once the first frame is out (0 where
    // the engine turned the frames themselves, its display size then turned already).
    TrackRotation,
    OutputRotation,
    Speed,
    PitchCorrection,
    Volume,  // 0..100, cubic
    Mute,
    LoopFile,
    AbLoopA,  // seconds or "no": the engine jumps back to A once playback passes B
    AbLoopB,
    End,  // seconds or "none": where playback ends, as at the end of the file
    AudioFilter,
    VideoCodec,
    AudioCodec,
    VideoBitrate,
    AudioBitrate,
    ContainerFps,
    EstimatedFps,
    FrameDrops,
    DecoderDrops,
    CacheDuration,
    CacheState,
    VideoOutput,   // the video output driver: "libmpv" (drawn by us), "null" (none)
    VoConfigured,  // a video output exists
    Path,          // the file or stream being played, as the engine was given it
    TrackCount,    // tracks of every kind, cover pictures included
    TitleTag,      // the medium's own tags, any letter case of their keys
    ArtistTag,
    AlbumTag,
    MpvVersion,
    FfmpegVersion,
    Playlist,            // the engine's own list of files: redirects insert their entries there
    StreamOpenFilename,  // what the file being loaded opens; changeable while it loads
    TrackList,           // every track of the open file: its "type" is "video", "audio", "sub"
    SubtitleTrack,       // the id of the subtitle track shown; unavailable while none is
    FileSubtitleTrack,   // which subtitle track to show ("1": the first), for this file only
    SubtitleStart,       // seconds: the line shown now; unavailable between lines
    SubtitleEnd,         // seconds; unavailable as well where the line has no end
    SubtitleText,
    SubtitleDelay,  // seconds the lines are shown later than their times say
};

// Why a file stopped, as the engine reports it.
enum class EndReason { Eof, Stop, Error, Other };

// What went wrong, for an end with EndReason::Error.
enum class EngineError { UnknownFormat, NothingToPlay, Other };

// Options the control starts the engine with, as name/value pairs (for example "vo" "null"
// for a headless engine, "ao" "pcm" to catch the sound in a file).
using EngineOptions = std::vector<std::pair<std::string, std::string>>;

// One libmpv handle. The engine's threads only wake us: the wake-up callback posts a drain
// to this object's (the UI) thread, which takes every pending event and hands it on as calls
// of the handlers below, so every handler runs on the UI thread.
//
// The engine starts once libmpv has been loaded (see engine_library.h), on the UI thread,
// or earlier when something needs it: start, command and loadFile wait for the library. Until
// then the setters and observe are kept and applied in order at the start, and the getters
// give their fallbacks, as for an engine without a file.
class MpvEngine : public QObject {
    Q_OBJECT
  public:
    explicit MpvEngine(EngineOptions options, QObject* parent = nullptr);
    ~MpvEngine() override;
    MpvEngine(const MpvEngine&) = delete;
    MpvEngine& operator=(const MpvEngine&) = delete;

    mpv_handle* handle() const { return handle_; }
    // Starts the engine where it has not been started; whether it runs. Waits for libmpv.
    bool start();
    bool started() const { return started_; }
    bool ok() const { return handle_ != nullptr; }

    // Called on the UI thread, queued, once the engine has started (or failed to).
    std::function<void()> onStarted;

    // Handlers, set once by the owner. A load and its end carry the engine's id of the load
    // (what loadFile gave), so that the events of an earlier load can be told apart.
    std::function<void(int64_t load)> onFileLoaded;
    std::function<void(EndReason, EngineError, int64_t load)> onEndFile;
    // The load was a playlist (a .pls, an .m3u, a reference file, whatever its name): the names
    // of its entries, in order, in place of an end. The engine opens none of them by itself.
    std::function<void(const std::vector<std::string>& entries, int64_t load)> onRedirect;
    std::function<void()> onSeek;             // a jump has started
    std::function<void()> onPlaybackRestart;  // playing (again) after a load or a jump
    // One of the observed properties changed: its new value as a number (flags 0 or 1), NaN
    // while it is unavailable.
    std::function<void(Prop, double)> onPropertyChange;
    // The engine begins to open the file of the load asked for last.
    std::function<void()> onOpening;
    // The file of the load asked for last is open and its tracks are known; the engine waits,
    // before it picks tracks and starts their decoders and outputs, until resumeLoad is
    // called (then or later). Without a handler it goes on at once.
    std::function<void()> onTracksKnown;

    // Reports changes of these through onPropertyChange.
    void observe(std::initializer_list<Prop> props);

    double number(Prop p, double fallback = 0) const;
    int64_t integer(Prop p, int64_t fallback = 0) const;
    bool flag(Prop p) const;
    std::string text(Prop p) const;
    bool setNumber(Prop p, double value);
    bool setFlag(Prop p, bool value);
    bool setText(Prop p, const std::string& value);

    // Whether the open file has a track of the type ("video", "audio", "sub"); a cover picture
    // is no video track.
    bool hasTrack(std::string_view type) const;

    // Runs an engine command; false when the engine refuses it.
    bool command(const std::vector<std::string>& args);

    // For the end of the owner: stops playback and waits until the engine has let go of its
    // video output (1 s at most). From here on no handler runs and no load opens anything.
    void stopForGood();

    // Replaces the file being played by target; the id of this load, or -1 when the engine
    // refuses it.
    int64_t loadFile(const std::string& target);

    // Lets the load that waits since onTracksKnown go on; nothing when none waits.
    void resumeLoad();

    // Lets go of the engine without ending it, which then runs on until the process ends: for
    // an engine whose render context could not be freed, which it would abort on at its end.
    void abandon();

  private:
    bool defer(std::function<void()> set);
    void drain();
    void loading(uint64_t hook);
    void preloaded(uint64_t hook);
    std::vector<std::string> playlistEntries(int64_t first, int count) const;

    const EngineOptions options_;                 // the caller's, for the start
    std::vector<Prop> observed_;                  // asked for before the start
    std::vector<std::function<void()>> pending_;  // properties set before the start, in order
    bool started_ = false;                        // start has run
    mpv_handle* handle_ = nullptr;
    std::atomic<bool> drainPosted_{false};
    int64_t begun_ = -1;       // the load the engine began last (its file-loaded event has no id)
    int64_t asked_ = -1;       // the last load loadFile gave: the only one that may open anything
    bool closing_ = false;     // stopForGood was called
    uint64_t tracksHook_ = 0;  // the load waiting for resumeLoad; 0: none
};

}  // namespace zuk
