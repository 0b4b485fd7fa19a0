#include "player/media_controls.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/local_path.h"
#include "platform/stream_url.h"
#include "playback/open_commands.h"
#include "playback/open_media.h"
#include "playback/play_sequencing.h"
#include "player/cover_art_files.h"
#include "player/program.h"

namespace zuk {
namespace {

constexpr double kMicroseconds = 1e6;

std::int64_t ToMicroseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return std::llround(seconds * kMicroseconds);
}

// The text after the last "/" (a path's or a URL's last part), or the whole text when that is
// empty.
std::string LastPart(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.empty() ? path : name;
}

}  // namespace

MediaControls::MediaControls(Program& p) : p_(p) {
    RemoveCoverArtOfEndedRuns();
    watch();
}

MediaControls::~MediaControls() {
    endTrack();
}

// The controls the getters read, and the player's events. Views observe the same controls;
// each of them runs at most its own handler, never one of ours.
void MediaControls::watch() {
    MainWindow& m = p_.Main;
    const auto changed = [this] { changed_.notify(); };
    for (Control* c : std::initializer_list<Control*>{&m.Slider1, &m.Slider3, &m.Check1, &m.Check2,
                                                      &m.Check4, &m.Check5, &m.Option4, &m.Text2,
                                                      &m.Label4, &m.Command4, &m.Command5})
        watching_.push_back(c->observe(changed));
    watching_.push_back(
        p_.List.List1.observeChanges([changed](const ListBox::Change&) { changed(); }));
    watching_.push_back(p_.observePlayerEvents([this](PlayerEvent e) {
        // Ready: a medium has opened (the play state may still be the last one's). Closed: it
        // did not open, or has been closed.
        if (e == PlayerEvent::ReadyState) {
            startTrack();
        } else if (p_.platform.player.playState() == PlayState::Closed) {
            endTrack();
        }
        if (e == PlayerEvent::PositionJump) jumped_.notify(positionUs());
        changed_.notify();
    }));
}

PlaybackStatus MediaControls::status() const {
    switch (p_.platform.player.playState()) {
        case PlayState::Playing:
            return PlaybackStatus::Playing;
        case PlayState::Paused:
            return PlaybackStatus::Paused;
        default:
            return PlaybackStatus::Stopped;
    }
}

std::int64_t MediaControls::positionUs() const {
    const PlayerControl& player = p_.platform.player;
    if (player.playState() == PlayState::Closed) return 0;
    return ToMicroseconds(player.currentPosition());
}

double MediaControls::rate() const {
    return p_.Main.Slider1.value() / 10.0;
}

double MediaControls::minimumRate() const {
    return p_.Main.Slider1.range().min / 10.0;
}

double MediaControls::maximumRate() const {
    return p_.Main.Slider1.range().max / 10.0;
}

double MediaControls::volume() const {
    const Slider& s = p_.Main.Slider3;
    if (!p_.Main.Check4.ticked()) return 0;
    return static_cast<double>(s.value() - s.range().min) / (s.range().max - s.range().min);
}

LoopStatus MediaControls::loopStatus() const {
    const MainWindow& m = p_.Main;
    if (m.Option4.value()) return LoopStatus::Track;
    return m.Check1.ticked() && m.Check2.ticked() ? LoopStatus::Playlist : LoopStatus::None;
}

// Random order is list play's: without list play no entry follows another.
bool MediaControls::shuffle() const {
    return p_.Main.Check1.ticked() && p_.Main.Check5.ticked();
}

bool MediaControls::canGoNext() const {
    return NextStartsAnEntry(p_);
}

bool MediaControls::canGoPrevious() const {
    return PreviousStartsAnEntry(p_);
}

bool MediaControls::canPlay() const {
    return !p_.List.List1.empty() || canPause();
}

bool MediaControls::canPause() const {
    return p_.platform.player.playState() != PlayState::Closed;
}

bool MediaControls::canSeek() const {
    return canPause() && lengthUs() > 0;
}

// The player knows no length while it opens the next medium: the track's own stands until then.
std::int64_t MediaControls::lengthUs() const {
    const std::int64_t now = ToMicroseconds(p_.platform.player.duration());
    return now > 0 ? now : track_.lengthUs;
}

const Track& MediaControls::track() {
    // A medium that opened before these controls were made.
    if (track_.number == 0 && p_.platform.player.playState() != PlayState::Closed) startTrack();
    if (track_.number != 0) track_.lengthUs = lengthUs();
    return track_;
}

void MediaControls::startTrack() {
    endTrack();
    const PlayerControl& player = p_.platform.player;
    const std::string path = PlayingPath(p_);
    const bool wrapped = path != player.fileName();
    track_ = {++openings_,
              path,
              wrapped ? p_.WrappedInfo : MediaInfo{},
              ToMicroseconds(player.duration()),
              {}};
    // Tags the clip information does not read (ID3 version 2, most of all) fill its gaps.
    const MediaTags tags = player.tags();
    MediaInfo& info = track_.info;
    for (auto [field, tag] :
         {std::pair{&info.Title, &tags.title}, std::pair{&info.Artist, &tags.artist},
          std::pair{&info.Album, &tags.album}})
        if (field->empty()) *field = *tag;
    if (info.Title.empty()) info.Title = LastPart(path);
    askForCoverArt();
}

void MediaControls::endTrack() {
    std::error_code ignored;
    if (!track_.coverFile.empty()) std::filesystem::remove(track_.coverFile, ignored);
    track_ = {};
}

// The answer may come when its track has gone: its file goes then too.
void MediaControls::askForCoverArt() {
    const std::optional<std::string> file = CoverArtFile(track_.number);
    if (!file) return;
    p_.platform.player.writeCoverArt(*file, [this, alive = std::weak_ptr<bool>(alive_),
                                             number = track_.number, file = *file](bool written) {
        if (!written) return;
        if (alive.lock() && track_.number == number) {
            track_.coverFile = file;
            changed_.notify();
            return;
        }
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    });
}

void MediaControls::play() {
    p_.List.Command5.click();
}

void MediaControls::pause() {
    p_.List.Command6.click();
}

bool MediaControls::playPause() {
    if (!canPlay()) return false;
    if (status() == PlaybackStatus::Playing) {
        pause();
    } else {
        play();
    }
    return true;
}

// The list window's stop button acts on a playing medium only; the media keys' stop ends a
// pause as well.
void MediaControls::stop() {
    if (status() != PlaybackStatus::Stopped) p_.platform.player.stop();
}

void MediaControls::next() {
    if (!canGoNext()) return;
    const bool paused = status() == PlaybackStatus::Paused;
    p_.Main.Command5.click();
    if (paused) openDeferredEntryPaused();
}

void MediaControls::previous() {
    if (!canGoPrevious()) return;
    const bool paused = status() == PlaybackStatus::Paused;
    p_.Main.Command4.click();
    if (paused) openDeferredEntryPaused();
}

// The buttons leave the start of their entry to the deferred start (Timer2), which plays it.
// Run now, the start is still opening the entry when the pause comes, so the player opens it
// paused and never plays a moment of it.
void MediaControls::openDeferredEntryPaused() {
    Timer& deferredStart = p_.Main.Timer2;
    if (!deferredStart.enabled()) return;
    deferredStart.tick();
    p_.platform.player.pause();
}

void MediaControls::seekBy(std::int64_t offsetUs) {
    if (!canSeek()) return;
    PlayerControl& player = p_.platform.player;
    const double target = player.currentPosition() + static_cast<double>(offsetUs) / kMicroseconds;
    if (target > player.duration()) return next();
    player.setCurrentPosition(std::max(0.0, target));
}

void MediaControls::setPosition(std::int64_t positionUs) {
    if (!canSeek() || positionUs < 0 || positionUs > ToMicroseconds(p_.platform.player.duration()))
        return;
    p_.platform.player.setCurrentPosition(static_cast<double>(positionUs) / kMicroseconds);
}

void MediaControls::setRate(double rate) {
    if (std::isnan(rate)) return;
    if (rate <= 0) return pause();
    const double tenths = std::clamp(rate, minimumRate(), maximumRate()) * 10;
    p_.Main.Slider1.setValue(static_cast<std::int32_t>(std::lround(tenths)));
}

void MediaControls::setVolume(double volume) {
    if (std::isnan(volume)) return;
    MainWindow& m = p_.Main;
    Slider& s = m.Slider3;
    // Moving the slider turns the sound on: silent already, it stays as it is.
    if (volume <= 0 && !m.Check4.ticked()) return;
    const double span = s.range().max - s.range().min;
    s.setValue(s.range().min +
               static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0, 1.0) * span)));
    if (volume <= 0) m.Check4.setValue(0);
}

void MediaControls::setLoopStatus(LoopStatus status) {
    MainWindow& m = p_.Main;
    if (status == LoopStatus::Track) {
        m.Option4.setValue(true);
        return;
    }
    m.Option3.setValue(true);
    if (status == LoopStatus::Playlist) m.Check1.setValue(1);
    m.Check2.setValue(status == LoopStatus::Playlist ? 1 : 0);
}

void MediaControls::setShuffle(bool on) {
    if (on) p_.Main.Check1.setValue(1);
    p_.Main.Check5.setValue(on ? 1 : 0);
}

UriOpening MediaControls::openUri(const std::string& uri) {
    if (IsStreamUrl(uri)) {
        CommandOpen(p_, uri);
        return UriOpening::Opened;
    }
    const std::optional<std::string> local = FileUrlPath(uri);
    if (!local) return UriOpening::NotPlayable;
    if (!FileExists(*local)) return UriOpening::NoSuchFile;
    CommandOpen(p_, *local);
    return UriOpening::Opened;
}

void MediaControls::raise() {
    if (p_.Main.state() == WindowState::Minimized) p_.Main.setState(WindowState::Normal);
    p_.Main.show();
}

void MediaControls::quit() {
    p_.Main.mnuFileEnd.click();
}

std::vector<std::string> DesktopEntryMimeTypes(std::string_view entry) {
    constexpr std::string_view kKey = "\nMimeType=";
    const std::size_t at = entry.find(kKey);
    if (at == std::string_view::npos) return {};
    std::string_view list = entry.substr(at + kKey.size());
    list = list.substr(0, list.find('\n'));
    std::vector<std::string> types;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start) types.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return types;
}

}  // namespace zuk
