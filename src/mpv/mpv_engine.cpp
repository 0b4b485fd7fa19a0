#include "mpv/mpv_engine.h"

#include <mpv/client.h>

#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <limits>
#include <string_view>
#include <thread>
#include <utility>

#include "mpv/engine_library.h"

namespace zuk {
namespace {

// The engine's names of Prop, in the order of the enum.
constexpr const char* kPropNames[] = {
    "pause",
    "eof-reached",
    "time-pos",
    "duration",
    "width",
    "height",
    "dwidth",
    "dheight",
    "current-tracks/video/demux-rotation",
    "video-out-params/rotate",
    "speed",
    "audio-pitch-correction",
    "volume",
    "mute",
    "loop-file",
    "ab-loop-a",
    "ab-loop-b",
    "end",
    "af",
    "video-codec",
    "audio-codec",
    "video-bitrate",
    "audio-bitrate",
    "container-fps",
    "estimated-vf-fps",
    "frame-drop-count",
    "decoder-frame-drop-count",
    "demuxer-cache-duration",
    "cache-buffering-state",
    "vo",
    "vo-configured",
    "path",
    "track-list/count",
    "metadata/by-key/title",
    "metadata/by-key/artist",
    "metadata/by-key/album",
    "mpv-version",
    "ffmpeg-version",
    "playlist",
    "stream-open-filename",
    "track-list",
    "current-tracks/sub/id",
    "file-local-options/sid",
    "sub-start",
    "sub-end",
    "sub-text",
    "sub-delay",
};
static_assert(std::size(kPropNames) == static_cast<size_t>(Prop::SubtitleDelay) + 1);

const char* Name(Prop p) {
    return kPropNames[static_cast<size_t>(p)];
}

mpv_format ObservedFormat(Prop p) {
    switch (p) {
        case Prop::Pause:
        case Prop::EofReached:
        case Prop::Mute:
            return MPV_FORMAT_FLAG;
        case Prop::Width:
        case Prop::Height:
        case Prop::DisplayWidth:
        case Prop::DisplayHeight:
        case Prop::OutputRotation:
            return MPV_FORMAT_INT64;
        default:
            return MPV_FORMAT_DOUBLE;
    }
}

// Options every player control starts with; the caller's options come after and win.
// Scripts, configuration files and the engine's own keys, mouse and on-screen display stay
// off: the control has its own transport bar and handles its keys itself. keep-open holds the
// last frame at the end, where the control reports "stopped at the end".
const EngineOptions kBaseOptions = {
    {"config", "no"},
    {"terminal", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-cursor", "no"},
    {"osd-level", "0"},
    {"idle", "yes"},
    {"keep-open", "yes"},
    {"load-unsafe-playlists", "no"},
    {"audio-display", "no"},
    // Without a sound device a file still plays (silently) instead of failing to open, so
    // that positions, ends and list play go on.
    {"audio-fallback-to-null", "yes"},
    {"audio-pitch-correction", "yes"},
    // A subtitle file beside the media, named as it is ("clip.srt", "clip.en.ass"), comes with
    // it: the practice window steps through its lines.
    {"sub-auto", "exact"},
    {"hwdec", "no"},
    {"gpu-hwdec-interop", "no"},
    // The balance filter, changed at run time by af-command (mpv rebuilds no audio chain).
    {"af", "@bal:lavfi=[stereotools=balance_out=0]"},
};

// The value of an observed property as a number (a flag gives 0 or 1); NaN while the
// property is unavailable (no file, no video).
double ValueOf(const mpv_event_property& change) {
    switch (change.format) {
        case MPV_FORMAT_FLAG:
            return *static_cast<const int*>(change.data);
        case MPV_FORMAT_INT64:
            return static_cast<double>(*static_cast<const int64_t*>(change.data));
        case MPV_FORMAT_DOUBLE:
            return *static_cast<const double*>(change.data);
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

EndReason ReasonOf(const mpv_event_end_file& end) {
    switch (end.reason) {
        case MPV_END_FILE_REASON_EOF:
            return EndReason::Eof;
        case MPV_END_FILE_REASON_STOP:
            return EndReason::Stop;
        case MPV_END_FILE_REASON_ERROR:
            return EndReason::Error;
        default:
            return EndReason::Other;
    }
}

EngineError ErrorOf(const mpv_event_end_file& end) {
    switch (end.error) {
        case MPV_ERROR_UNKNOWN_FORMAT:
            return EngineError::UnknownFormat;
        case MPV_ERROR_NOTHING_TO_PLAY:
            return EngineError::NothingToPlay;
        default:
            return EngineError::Other;
    }
}

// The value under key in a map node; null where missing.
const mpv_node* ValueAt(const mpv_node& map, std::string_view key) {
    if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
    for (int k = 0; k < map.u.list->num; ++k)
        if (map.u.list->keys[k] == key) return &map.u.list->values[k];
    return nullptr;
}

// The text under key in a map node; null where missing or no text.
const char* TextOf(const mpv_node& map, std::string_view key) {
    const mpv_node* value = ValueAt(map, key);
    return value && value->format == MPV_FORMAT_STRING ? value->u.string : nullptr;
}

// The flag under key in a map node; false where missing or no flag.
bool FlagOf(const mpv_node& map, std::string_view key) {
    const mpv_node* value = ValueAt(map, key);
    return value && value->format == MPV_FORMAT_FLAG && value->u.flag != 0;
}

// The id and filename of an entry of the engine's playlist (-1 and null where missing).
std::pair<int64_t, const char*> IdAndName(const mpv_node& entry) {
    std::pair<int64_t, const char*> result{-1, nullptr};
    if (entry.format != MPV_FORMAT_NODE_MAP) return result;
    for (int k = 0; k < entry.u.list->num; ++k) {
        const std::string_view key = entry.u.list->keys[k];
        const mpv_node& value = entry.u.list->values[k];
        if (key == "id" && value.format == MPV_FORMAT_INT64) result.first = value.u.int64;
        if (key == "filename" && value.format == MPV_FORMAT_STRING) result.second = value.u.string;
    }
    return result;
}

}  // namespace

MpvEngine::MpvEngine(EngineOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    WhenEngineLibraryLoaded(this, [this] { start(); });
}

bool MpvEngine::start() {
    if (started_) return handle_ != nullptr;
    started_ = true;
    QTimer::singleShot(0, this, [this] {
        if (onStarted) onStarted();
    });
    handle_ = mpv_create();
    if (!handle_) return false;
    for (const EngineOptions* set : {&kBaseOptions, &options_})
        for (const auto& [name, value] : *set)
            mpv_set_option_string(handle_, name.c_str(), value.c_str());
    if (mpv_initialize(handle_) < 0) {
        mpv_terminate_destroy(handle_);
        handle_ = nullptr;
        return false;
    }
    // Every load waits at these hooks until drain has looked at it (see loading, preloaded).
    mpv_hook_add(handle_, 0, "on_load", 0);
    mpv_hook_add(handle_, 0, "on_preloaded", 0);
    // Called on an engine thread: only post; never call libmpv from here.
    mpv_set_wakeup_callback(
        handle_,
        [](void* self) {
            auto* engine = static_cast<MpvEngine*>(self);
            if (engine->drainPosted_.exchange(true)) return;
            QMetaObject::invokeMethod(engine, &MpvEngine::drain, Qt::QueuedConnection);
        },
        this);
    for (Prop p : std::exchange(observed_, {}))
        mpv_observe_property(handle_, static_cast<uint64_t>(p), Name(p), ObservedFormat(p));
    for (const auto& set : std::exchange(pending_, {})) set();
    return true;
}

MpvEngine::~MpvEngine() {
    if (!handle_) return;
    resumeLoad();
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    mpv_terminate_destroy(handle_);
}

void MpvEngine::abandon() {
    if (!handle_) return;
    mpv_set_wakeup_callback(handle_, nullptr, nullptr);
    handle_ = nullptr;
}

void MpvEngine::observe(std::initializer_list<Prop> props) {
    if (!started_) observed_.insert(observed_.end(), props.begin(), props.end());
    if (!handle_) return;
    for (Prop p : props)
        mpv_observe_property(handle_, static_cast<uint64_t>(p), Name(p), ObservedFormat(p));
}

double MpvEngine::number(Prop p, double fallback) const {
    double value = fallback;
    if (!handle_ || mpv_get_property(handle_, Name(p), MPV_FORMAT_DOUBLE, &value) < 0)
        return fallback;
    return value;
}

int64_t MpvEngine::integer(Prop p, int64_t fallback) const {
    int64_t value = fallback;
    if (!handle_ || mpv_get_property(handle_, Name(p), MPV_FORMAT_INT64, &value) < 0)
        return fallback;
    return value;
}

bool MpvEngine::flag(Prop p) const {
    int value = 0;
    if (!handle_ || mpv_get_property(handle_, Name(p), MPV_FORMAT_FLAG, &value) < 0) return false;
    return value != 0;
}

std::string MpvEngine::text(Prop p) const {
    if (!handle_) return {};
    char* value = mpv_get_property_string(handle_, Name(p));
    if (!value) return {};
    std::string result(value);
    mpv_free(value);
    return result;
}

bool MpvEngine::defer(std::function<void()> set) {
    pending_.push_back(std::move(set));
    return true;
}

bool MpvEngine::setNumber(Prop p, double value) {
    if (!started_) return defer([this, p, value] { setNumber(p, value); });
    return handle_ && mpv_set_property(handle_, Name(p), MPV_FORMAT_DOUBLE, &value) >= 0;
}

bool MpvEngine::setFlag(Prop p, bool value) {
    if (!started_) return defer([this, p, value] { setFlag(p, value); });
    int v = value ? 1 : 0;
    return handle_ && mpv_set_property(handle_, Name(p), MPV_FORMAT_FLAG, &v) >= 0;
}

bool MpvEngine::setText(Prop p, const std::string& value) {
    if (!started_) return defer([this, p, value] { setText(p, value); });
    return handle_ && mpv_set_property_string(handle_, Name(p), value.c_str()) >= 0;
}

bool MpvEngine::hasTrack(std::string_view type) const {
    mpv_node list{};
    if (!handle_ || mpv_get_property(handle_, Name(Prop::TrackList), MPV_FORMAT_NODE, &list) < 0)
        return false;
    bool found = false;
    if (list.format == MPV_FORMAT_NODE_ARRAY)
        for (int i = 0; i < list.u.list->num && !found; ++i) {
            const mpv_node& track = list.u.list->values[i];
            const char* trackType = TextOf(track, "type");
            found = trackType && trackType == type && !FlagOf(track, "albumart");
        }
    mpv_free_node_contents(&list);
    return found;
}

bool MpvEngine::command(const std::vector<std::string>& args) {
    if (!start()) return false;
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return mpv_command(handle_, argv.data()) >= 0;
}

int64_t MpvEngine::loadFile(const std::string& target) {
    if (!start()) return -1;
    const char* argv[] = {"loadfile", target.c_str(), "replace", nullptr};
    mpv_node result{};
    if (mpv_command_ret(handle_, argv, &result) < 0) return -1;
    int64_t id = 0;
    if (result.format == MPV_FORMAT_NODE_MAP)
        for (int i = 0; i < result.u.list->num; ++i)
            if (std::string_view(result.u.list->keys[i]) == "playlist_entry_id" &&
                result.u.list->values[i].format == MPV_FORMAT_INT64)
                id = result.u.list->values[i].u.int64;
    mpv_free_node_contents(&result);
    asked_ = id;
    return id;
}

// The engine is about to open the file of the load it began last. After a redirect it begins
// the playlist's entries by itself, and would open any protocol it knows (a device, a file
// list, another program's output): a load nobody asked for opens nothing and fails.
void MpvEngine::loading(uint64_t hook) {
    const bool asked = begun_ == asked_;
    if (!asked) mpv_set_property_string(handle_, Name(Prop::StreamOpenFilename), "");
    mpv_hook_continue(handle_, hook);
    if (asked && onOpening) onOpening();
}

// The file of a load is open with its tracks known. One nobody asked for any more goes on at
// once: it ends without playing.
void MpvEngine::preloaded(uint64_t hook) {
    if (closing_ || begun_ != asked_ || !onTracksKnown) {
        mpv_hook_continue(handle_, hook);
        return;
    }
    resumeLoad();
    tracksHook_ = hook;
    onTracksKnown();
}

void MpvEngine::resumeLoad() {
    if (tracksHook_ == 0 || !handle_) return;
    mpv_hook_continue(handle_, std::exchange(tracksHook_, 0));
}

// The filenames of the count playlist entries from the one whose id is first; the ids of the
// entries a redirect inserts follow each other.
std::vector<std::string> MpvEngine::playlistEntries(int64_t first, int count) const {
    std::vector<std::string> names;
    mpv_node list{};
    if (mpv_get_property(handle_, Name(Prop::Playlist), MPV_FORMAT_NODE, &list) < 0) return names;
    if (list.format == MPV_FORMAT_NODE_ARRAY)
        for (int i = 0; i < list.u.list->num; ++i) {
            const auto [id, name] = IdAndName(list.u.list->values[i]);
            if (name && id >= first && id < first + count) names.emplace_back(name);
        }
    mpv_free_node_contents(&list);
    return names;
}

void MpvEngine::stopForGood() {
    if (!handle_) return;
    closing_ = true;
    asked_ = -1;
    resumeLoad();
    command({"stop"});
    // The engine carries the stop out on its own thread, but not while a load waits at the
    // hook: those are let go here, as no drain runs on the UI thread meanwhile.
    for (int i = 0; i < 500; ++i) {
        drain();
        if (!flag(Prop::VoConfigured)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void MpvEngine::drain() {
    drainPosted_ = false;
    // A handler may destroy the control (and so this engine); stop draining then.
    QPointer<MpvEngine> alive(this);
    while (alive && handle_) {
        const mpv_event* event = mpv_wait_event(handle_, 0);
        if (event->event_id == MPV_EVENT_NONE) return;
        // Once the owner is going only the loads waiting at the hook matter.
        if (closing_ && event->event_id != MPV_EVENT_HOOK) continue;
        // Copy what is needed now: the event dies at the next wait.
        switch (event->event_id) {
            case MPV_EVENT_START_FILE:
                begun_ = static_cast<const mpv_event_start_file*>(event->data)->playlist_entry_id;
                break;
            case MPV_EVENT_FILE_LOADED:
                if (onFileLoaded) onFileLoaded(begun_);
                break;
            case MPV_EVENT_HOOK: {
                const auto* hook = static_cast<const mpv_event_hook*>(event->data);
                if (std::string_view(hook->name) == "on_preloaded")
                    preloaded(hook->id);
                else
                    loading(hook->id);
                break;
            }
            case MPV_EVENT_END_FILE: {
                const auto* end = static_cast<const mpv_event_end_file*>(event->data);
                if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
                    const int64_t load = end->playlist_entry_id;
                    const auto entries =
                        playlistEntries(end->playlist_insert_id, end->playlist_insert_num_entries);
                    if (onRedirect) onRedirect(entries, load);
                    break;
                }
                if (onEndFile) onEndFile(ReasonOf(*end), ErrorOf(*end), end->playlist_entry_id);
                break;
            }
            case MPV_EVENT_SEEK:
                if (onSeek) onSeek();
                break;
            case MPV_EVENT_PLAYBACK_RESTART:
                if (onPlaybackRestart) onPlaybackRestart();
                break;
            case MPV_EVENT_PROPERTY_CHANGE: {
                const auto* change = static_cast<const mpv_event_property*>(event->data);
                if (onPropertyChange)
                    onPropertyChange(static_cast<Prop>(event->reply_userdata), ValueOf(*change));
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace zuk
