// The medium's own tags and cover art, as the engine reads them.
#include "mpv/cover_art.h"

#include <mpv/client.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "mpv/mpv_player.h"
#include "platform/stream_url.h"

namespace zuk {
namespace {

// The picture engine: no sound, no subtitles, no configuration or scripts of the user's; the
// embedded picture (never a cover file beside the media) as its video, one frame of it written
// by the image output into outFolder. A file with a real picture would give its first frame:
// the loaded file's video is checked to be the cover before that frame is kept.
void SetPictureOptions(mpv_handle* engine, const std::string& outFolder) {
    const std::pair<const char*, const char*> options[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"input-default-bindings", "no"},
        {"load-unsafe-playlists", "no"},
        {"idle", "yes"},
        {"hwdec", "no"},
        {"ao", "null"},
        {"aid", "no"},
        {"sid", "no"},
        {"audio-display", "embedded-first"},
        {"cover-art-auto", "no"},
        {"frames", "1"},
        {"image-display-duration", "0"},
        {"vo", "image"},
        {"vo-image-format", "jpg"},
        {"vo-image-outdir", outFolder.c_str()},
    };
    for (const auto& [name, value] : options) mpv_set_option_string(engine, name, value);
}

bool VideoIsCover(mpv_handle* engine) {
    int cover = 0;
    return mpv_get_property(engine, "current-tracks/video/albumart", MPV_FORMAT_FLAG, &cover) >=
               0 &&
           cover != 0;
}

// Runs the engine over media until it has ended (true when its video was the cover), or
// until stop.
bool PlayFrameOfCover(mpv_handle* engine, const std::string& media, const std::atomic<bool>& stop) {
    const char* load[] = {"loadfile", media.c_str(), nullptr};
    if (mpv_command(engine, load) < 0) return false;
    bool cover = false;
    while (!stop) {
        const mpv_event* event = mpv_wait_event(engine, 0.1);
        if (event->event_id == MPV_EVENT_FILE_LOADED) {
            cover = VideoIsCover(engine);
            if (!cover) return false;
        }
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN)
            return cover;
    }
    return false;
}

}  // namespace

bool WriteCoverArt(const std::string& media, const std::string& imagePath,
                   const std::atomic<bool>& stop) {
    namespace fs = std::filesystem;
    // A folder of this run's own beside the image: the image output names its files itself.
    std::string folder = imagePath + ".XXXXXX";
    if (!::mkdtemp(folder.data())) return false;
    bool written = false;
    if (mpv_handle* engine = mpv_create()) {
        SetPictureOptions(engine, folder);
        const bool cover = mpv_initialize(engine) >= 0 && PlayFrameOfCover(engine, media, stop);
        // Ends the engine's threads: the frame is on the disk after this.
        mpv_terminate_destroy(engine);
        std::error_code error;
        for (const fs::directory_entry& frame : fs::directory_iterator(folder, error)) {
            if (cover && !written) {
                fs::rename(frame.path(), imagePath, error);
                written = !error;
            }
        }
    }
    std::error_code error;
    fs::remove_all(folder, error);
    return written;
}

CoverArtJobs::CoverArtJobs() {
    pool_.setMaxThreadCount(1);
}

CoverArtJobs::~CoverArtJobs() {
    stop_ = true;
    pool_.clear();
    pool_.waitForDone();
}

void CoverArtJobs::start(const std::string& media, const std::string& imagePath,
                         std::function<void(bool written)> done) {
    pool_.clear();
    // This object outlives the job (its destructor waits for it), and a result posted to it
    // after it has gone is dropped with it.
    pool_.start([this, media, imagePath, done = std::move(done)] {
        const bool written = WriteCoverArt(media, imagePath, stop_);
        QMetaObject::invokeMethod(
            this, [done, written] { done(written); }, Qt::QueuedConnection);
    });
}

MediaTags MpvPlayer::tags() const {
    if (!loaded_) return {};
    return {engine_.text(Prop::TitleTag), engine_.text(Prop::ArtistTag),
            engine_.text(Prop::AlbumTag)};
}

// Only a file of sound alone may carry a cover: a picture's frames are no cover, a file of
// one track has none, and a stream is not fetched a second time for it.
void MpvPlayer::writeCoverArt(const std::string& imagePath,
                              std::function<void(bool written)> done) {
    const std::string media = engine_.text(Prop::Path);
    if (!loaded_ || video_.width > 0 || engine_.integer(Prop::TrackCount) < 2 || media.empty() ||
        IsStreamUrl(media))
        return done(false);
    coverArt_.start(media, imagePath, std::move(done));
}

}  // namespace zuk
