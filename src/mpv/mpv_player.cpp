#include "mpv/mpv_player.h"

#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "mpv/clip_panel.h"
#include "mpv/control_dialogs.h"
#include "mpv/engine_library.h"
#include "mpv/engine_target.h"
#include "mpv/open_failure.h"
#include "mpv/transport_bar.h"
#include "mpv/video_surface.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/freed_memory.h"
#include "platform/text_codec.h"
#include "playback/asx_reader.h"
#include "qt/twips.h"

namespace zuk {
namespace {

// Locale-independent decimal text for the engine's commands.
std::string Decimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// The engine targets for a media file name, in the order to try them. An ASX file is read
// here (its clip information goes to entry); its refs are taken relative to its folder.
std::deque<std::string> Targets(const std::string& path, AsxEntry& entry) {
    entry = {};
    if (!IsAsxName(path) || IsStreamUrl(path)) return {EngineTarget(path, "")};
    const std::optional<std::string> bytes = ReadWholeFile(path);
    // Missing, a folder or unreadable: the file itself, which fails as such.
    if (!bytes) return {EngineTarget(path, "")};
    entry = ReadAsx(DecodeText(*bytes));
    const std::string base = FolderOf(EngineTarget(path, ""));
    std::deque<std::string> targets;
    for (const std::string& ref : entry.refs) {
        targets.push_back(EngineTarget(ref, base));
        const std::string decoded = DecodeXmlEntities(ref);
        if (decoded != ref) targets.push_back(EngineTarget(decoded, base));
    }
    return targets;
}

// The balance as the stereotools filter takes it: -1..1, where b < 0 scales the right side by
// 1 + b and b > 0 the left side by 1 - b. hundredthsDb < 0 attenuates the right side.
double BalanceOut(int hundredthsDb) {
    const double gain = std::pow(10.0, -std::abs(hundredthsDb) / 2000.0);
    return hundredthsDb < 0 ? gain - 1.0 : 1.0 - gain;
}

// Playlists naming playlists are followed this often for one file, so that one naming itself
// ends.
constexpr int kMaxRedirects = 8;

// Names of files that hold sound alone, as a rule: no picture is prepared for them while they
// open. One that has a picture all the same waits for it once its tracks are known.
constexpr std::string_view kSoundNames[] = {
    ".mp3", ".mp2", ".mpa", ".wav", ".flac", ".ogg", ".oga", ".opus", ".m4a", ".aac", ".wma",
    ".ape", ".wv",  ".mka", ".aif", ".aiff", ".ac3", ".mid", ".midi", ".amr", ".au",  ".ra"};

bool MayHaveAPicture(std::string_view target) {
    return std::ranges::none_of(kSoundNames, [target](std::string_view name) {
        return EndsWithIgnoringCase(target, name);
    });
}

void PaintBlack(QWidget* widget) {
    widget->setAutoFillBackground(true);
    widget->setPalette(QPalette(Qt::black));
}

EngineOptions WithVideoOutput(PictureOutput output, const EngineOptions& options) {
    EngineOptions all{{"vo", output == PictureOutput::Window ? "libmpv" : "null"}};
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

}  // namespace

MpvPlayer::MpvPlayer(QWidget* parent, PictureOutput output, const EngineOptions& options)
    : QWidget(parent),
      engine_(WithVideoOutput(output, options)),
      pictures_(output == PictureOutput::Window),
      picture_(new QWidget(this)),
      clipPanel_(new ClipPanel(this)),
      bar_(new TransportBar(this)),
      balanceCommit_(new QTimer(this)) {
    balanceCommit_->setSingleShot(true);
    balanceCommit_->setInterval(300);
    connect(balanceCommit_, &QTimer::timeout, this, &MpvPlayer::applyBalanceFilter);
    PaintBlack(picture_);
    clipPanel_->hide();
    bar_->onPlay = [this] { play(); };
    bar_->onPause = [this] { pause(); };
    bar_->onStop = [this] { stop(); };
    bar_->onSeek = [this](double seconds) { setCurrentPosition(seconds); };
    wireEngine();
    updatePlayState();
    // Left edge fixed at 1560 twips; first size 3585 x 3795 twips; hidden until a file opens.
    setGeometry(TwipsToPixels(1560), 0, TwipsToPixels(3585), TwipsToPixels(3795));
    QWidget::setVisible(false);
}

MpvPlayer::~MpvPlayer() {
    // The video ends while the picture's thread still draws: freed under a playing video, the
    // render context would make the engine wait for frames that nobody draws any more (0.2 s).
    if (surface_) engine_.stopForGood();
    // The picture frees the engine's render context and the dialog reads the engine: both go
    // before the engine does. A render context left unfreed (no OpenGL context could be made
    // current for it) would make the engine abort at its end: the engine is left running then.
    if (surface_ && !surface_->finish()) engine_.abandon();
    delete statistics_;
    if (fullScreen_)
        delete fullScreen_;  // holds the picture while full screen lasts
    else
        delete picture_;
}

void MpvPlayer::wireEngine() {
    // Only the events of the load under way count: those of an earlier file may still come
    // after a new one was given (a late loaded event, the error that ended it).
    engine_.onFileLoaded = [this](int64_t load) {
        if (load == load_) fileLoaded();
    };
    // Whatever file ended, the engine has let go of its buffers by now.
    engine_.onEndFile = [this](EndReason reason, EngineError error, int64_t load) {
        ReturnFreedMemory();
        if (load == load_) fileEnded(reason, error);
    };
    engine_.onRedirect = [this](const std::vector<std::string>& entries, int64_t load) {
        if (load == load_) followRedirect(entries);
    };
    engine_.onSeek = [this] {
        if (!loaded_) return;
        seeking_ = true;
        if (!seekOrigin_) seekOrigin_ = lastPosition_;
    };
    engine_.onStarted = [this] { engineStarted(); };
    if (pictures_) {
        // The picture's render context is built on its own thread while the engine opens the
        // file (the toolkit loads the OpenGL driver here meanwhile).
        engine_.onOpening = [this] {
            if (MayHaveAPicture(target_)) makePicture();
        };
        engine_.onTracksKnown = [this] { tracksKnown(); };
    }
    engine_.onPlaybackRestart = [this] { playbackRestarted(); };
    engine_.onPropertyChange = [this](Prop p, double value) { propertyChanged(p, value); };
    engine_.observe({Prop::Pause, Prop::EofReached, Prop::TimePos, Prop::Duration,
                     Prop::DisplayWidth, Prop::DisplayHeight, Prop::OutputRotation});
}

void MpvPlayer::setFileName(const std::string& path) {
    ++opens_;
    fileName_ = path;
    loaded_ = ended_ = stopped_ = paused_ = seeking_ = noticeShown_ = false;
    pendingSeek_.reset();
    seekOrigin_.reset();
    lastPosition_ = lastDuration_ = 0;
    redirects_ = 0;
    if (section_) {
        section_.reset();
        applySection();
    }
    AsxEntry clip;
    failure_ = OpenFailure::NoEntries;  // unless a target says otherwise
    candidates_ = triable(Targets(path, clip));
    clipPanel_->showClip(clip.title, clip.author, clip.copyright);
    awaitingEngine_ = false;
    if (engine_.started() && !engine_.ok()) return failWithoutEngine();
    loading_ = true;
    setOpenState(OpenState::Opening);
    // Nothing to try: the engine is not even asked (every call waits for its thread). The
    // failure comes from the event loop, as the engine's would: whoever gives the file ends
    // what it does first (a list given on the command line is counted after its first entry
    // was given).
    if (candidates_.empty()) {
        QTimer::singleShot(0, this, [this, open = opens_] {
            if (open == opens_ && loading_) failOpen();
        });
        return;
    }
    engine_.setFlag(Prop::Pause, false);
    applyBalanceFilter();
    applyLoop();
    // A file given before the engine has started (while the program starts) opens once it has.
    awaitingEngine_ = !engine_.started();
    if (awaitingEngine_) return LoadEngineLibrary();
    loadNext();
}

void MpvPlayer::engineStarted() {
    if (!std::exchange(awaitingEngine_, false) || !loading_) return;
    if (!engine_.ok()) return failWithoutEngine();
    loadNext();
}

// The engine waits with the file's tracks known. A picture to show needs the render context
// first: the engine's video output draws through it, and fails without one.
void MpvPlayer::tracksKnown() {
    if (!engine_.hasTrack("video")) return engine_.resumeLoad();
    makePicture();
    if (!surface_) return engine_.resumeLoad();
    surface_->whenReady([this](bool shows) {
        if (!shows) dropPicture();
        engine_.resumeLoad();
    });
}

// The picture's window and its render context (an OpenGL context, the driver's rasteriser, a
// drawing thread) are made when the first file that may show a picture opens, and stay: a
// list of music never has them. The window takes the place of the black stand-in, which is in
// this control: full screen needs a picture shown, so it cannot have begun yet.
void MpvPlayer::makePicture() {
    if (!pictures_ || surface_ || noPicture_) return;
    surface_ = new VideoSurface(engine_.handle());
    surface_->onDoubleClick = [this] {
        setDisplaySize(fullScreen() ? displaySize_ : DisplaySize::FullScreen);
    };
    surface_->onEscape = [this] {
        if (fullScreen()) leaveFullScreen();
    };
    QWidget* const standIn = picture_;
    picture_ = QWidget::createWindowContainer(surface_, this);
    PaintBlack(picture_);
    picture_->setGeometry(standIn->geometry());
    picture_->lower();
    picture_->setVisible(!standIn->isHidden());
    delete standIn;
}

// No OpenGL to draw the picture with (none on the display, or none the engine can use): the
// engine gets no video output, so that a video still plays, timed by its sound or by its
// frames; the control shows it as sound alone, and the first one says why in the status line.
void MpvPlayer::dropPicture() {
    if (noPicture_) return;
    noPicture_ = true;
    engine_.setText(Prop::VideoOutput, "null");
}

// A file just opened without its picture: a video shows as sound alone, and the first one says
// why in the status line while it plays.
void MpvPlayer::showAsSound() {
    noticeShown_ = video_.width > 0 && !noticeGiven_;
    noticeGiven_ = noticeGiven_ || noticeShown_;
    video_ = {};
}

void MpvPlayer::loadNext() {
    while (!candidates_.empty()) {
        target_ = candidates_.front();
        candidates_.pop_front();
        load_ = engine_.loadFile(target_);
        if (load_ < 0) continue;
        engineHasFile_ = true;
        return;
    }
    failOpen();
}

void MpvPlayer::failWithoutEngine() {
    failure_ = OpenFailure::NoEngine;
    failOpen();
}

void MpvPlayer::failOpen() {
    loading_ = loaded_ = ended_ = stopped_ = false;
    candidates_.clear();
    if (engineHasFile_) engine_.command({"stop"});
    engineHasFile_ = false;
    video_ = {};
    sizeToPicture();
    setOpenState(OpenState::Closed);
    updatePlayState();
}

void MpvPlayer::fileLoaded() {
    if (!loading_) return;
    loading_ = false;
    loaded_ = true;
    candidates_.clear();
    video_ = pictureFrom(Prop::Width, Prop::Height, Prop::TrackRotation);
    if (noPicture_) showAsSound();
    showSubtitles();
    lastDuration_ = engine_.number(Prop::Duration);
    engine_.setFlag(Prop::Pause, paused_);
    sizeToPicture();
    setOpenState(OpenState::Open);
    if (sink_) sink_->readyStateChange(kReadyStateComplete);
    updatePlayState();
}

// The targets the engine may be given, of targets; why the last one dropped cannot be opened
// goes to failure_.
std::deque<std::string> MpvPlayer::triable(std::deque<std::string> targets) {
    std::erase_if(targets, [this](const std::string& target) {
        const std::optional<OpenFailure> failure = LocalTargetFailure(target);
        if (failure) failure_ = *failure;
        return failure.has_value();
    });
    return targets;
}

void MpvPlayer::fileEnded(EndReason reason, EngineError error) {
    // Stop: the engine was told to replace or unload the file; nothing has ended by itself.
    if (reason == EndReason::Stop || reason == EndReason::Other) return;
    if (reason == EndReason::Error) failure_ = FailureOf(error);
    if (loading_) return loadNext();
    if (!loaded_) return;
    if (reason == EndReason::Error) return failOpen();
    ended_ = true;
    updatePlayState();
}

// The target was a playlist (a .pls, an .m3u given as media, a reference file): its entries
// are tried before the targets left, each under the rules of a name given to the control, and
// the first that opens plays.
void MpvPlayer::followRedirect(const std::vector<std::string>& entries) {
    if (!loading_) return;
    if (++redirects_ > kMaxRedirects) {
        failure_ = OpenFailure::TooDeep;
    } else {
        std::deque<std::string> targets;
        for (const std::string& entry : entries)
            targets.push_back(EngineTarget(entry, FolderOf(target_)));
        if (targets.empty()) failure_ = OpenFailure::NoEntries;
        targets = triable(std::move(targets));
        candidates_.insert(candidates_.begin(), targets.begin(), targets.end());
    }
    loadNext();
}

void MpvPlayer::propertyChanged(Prop p, double value) {
    const bool known = std::isfinite(value);
    switch (p) {
        case Prop::Pause:
            // While a file opens the engine's pause may still be the last file's (at its end
            // the engine pauses by itself): what was asked for is applied once it is open.
            if (loading_) break;
            // At the end of a Hold section the engine pauses by itself: that is the hold.
            if (known && value != 0 && engineHolds()) break;
            paused_ = known && value != 0;
            // With keep-open the end of the last play is eof-reached and pause, in either
            // order: a pause at the end is the end, never a pause of its own.
            if (paused_ && engine_.flag(Prop::EofReached)) markEnded();
            if (loaded_) updatePlayState();
            break;
        case Prop::EofReached:
            if (known && value != 0) markEnded();
            if (loaded_) updatePlayState();
            break;
        case Prop::TimePos:
            if (known) lastPosition_ = value;
            if (loaded_) bar_->showPosition(currentPosition(), duration());
            break;
        case Prop::Duration:
            lastDuration_ = known ? value : 0;
            if (loaded_) bar_->showPosition(currentPosition(), duration());
            break;
        case Prop::DisplayWidth:
        case Prop::DisplayHeight:
        case Prop::OutputRotation: {
            // The picture's size after aspect correction and as the output turns it, once its
            // first frame is out.
            const PictureSize shown =
                pictureFrom(Prop::DisplayWidth, Prop::DisplayHeight, Prop::OutputRotation);
            if (loaded_ && !noPicture_ && shown.width > 0 && shown != video_) {
                video_ = shown;
                sizeToPicture();
                if (sink_) sink_->pictureSizeChange();
            }
            break;
        }
        default:
            break;
    }
}

// The end of a Hold section is no end of the play (and the engine reports reaching it
// before the sound up to it has played out).
void MpvPlayer::markEnded() {
    if (loaded_ && !stopped_ && !holdsEnd_) ended_ = true;
}

// The end of a jump. The restart that begins a file's playback is none: it may even arrive
// after a seek has been asked for, so only a restart after the engine's seek event counts.
void MpvPlayer::playbackRestarted() {
    if (!seeking_ || !loaded_) return;
    seeking_ = false;
    pendingSeek_.reset();
    const double from = seekOrigin_.value_or(lastPosition_);
    seekOrigin_.reset();
    if (sink_) sink_->positionChange(from, currentPosition());
}

double MpvPlayer::currentPosition() const {
    if (!loaded_) return 0;
    if (ended_) return duration();
    if (pendingSeek_) return *pendingSeek_;
    return engine_.number(Prop::TimePos, lastPosition_);
}

void MpvPlayer::setCurrentPosition(double seconds) {
    if (!loaded_ || !std::isfinite(seconds)) return;
    seconds = std::clamp(seconds, 0.0, std::max(0.0, duration()));
    if (!seekOrigin_) seekOrigin_ = currentPosition();
    if (ended_) {
        ended_ = false;
        stopped_ = true;
    }
    seekTo(seconds);
}

void MpvPlayer::seekTo(double seconds) {
    pendingSeek_ = seconds;
    engine_.command({"seek", Decimal(seconds), "absolute+exact"});
}

double MpvPlayer::duration() const {
    return loaded_ ? engine_.number(Prop::Duration, lastDuration_) : 0;
}

void MpvPlayer::setRate(double rate) {
    // The program gives the rate again on every synchronisation tick (up to 20 times a second);
    // only a change goes to the engine.
    if (!std::isfinite(rate) || rate <= 0 || rate == rate_) return;
    rate_ = rate;
    engine_.setNumber(Prop::Speed, std::clamp(rate, 0.01, 100.0));
}

void MpvPlayer::setPlayCount(int count) {
    playCount_ = std::max(0, count);
    if (loaded_) applyLoop();
}

// The engine counts loop-file down while it plays, so it is set again for every file and
// every new start. At the end of a Hold section the engine would loop instead of holding.
void MpvPlayer::applyLoop() {
    engine_.setText(Prop::LoopFile, holdsEnd_ || playCount_ == 1 ? std::string("no")
                                    : playCount_ == 0            ? std::string("inf")
                                                                 : std::to_string(playCount_ - 1));
}

// Engine volume is 0..100 on a cubic scale (gain = (v/100)^3), so v = 100 * 10^(dB / 60).
void MpvPlayer::setVolume(int hundredthsDb) {
    const int clamped = std::clamp(hundredthsDb, -10000, 0);
    engine_.setNumber(Prop::Volume, 100.0 * std::pow(10.0, clamped / 6000.0));
}

void MpvPlayer::setBalance(int hundredthsDb) {
    balance_ = std::clamp(hundredthsDb, -10000, 10000);
    if (!loaded_) return applyBalanceFilter();
    // af-command changes the running filter at once without rebuilding the audio chain (mpv
    // 0.35 returns an error code even when it worked, so the result says nothing). But the
    // engine builds the filter anew from its option text when playback restarts (after a seek
    // or a loop), which loses the change; so once the balance has stood still for a moment (a
    // slider drag rebuilds only once) the option text follows.
    engine_.command({"af-command", "bal", "balance_out", Decimal(BalanceOut(balance_))});
    balanceCommit_->start();
}

// The filter as the audio chain is (re)built with it.
void MpvPlayer::applyBalanceFilter() {
    balanceCommit_->stop();
    const std::string filter =
        "@bal:lavfi=[stereotools=balance_out=" + Decimal(BalanceOut(balance_)) + "]";
    if (engine_.text(Prop::AudioFilter) != filter) engine_.setText(Prop::AudioFilter, filter);
}

void MpvPlayer::setMute(bool on) {
    engine_.setFlag(Prop::Mute, on);
}

void MpvPlayer::play() {
    if (loading_) {
        paused_ = stopped_ = false;
        engine_.setFlag(Prop::Pause, false);
        return;
    }
    if (!loaded_) {
        if (!fileName_.empty()) setFileName(fileName_);
        return;
    }
    if (ended_ || stopped_) {
        applyLoop();
        if (ended_) seekTo(0);
        ended_ = stopped_ = false;
    }
    paused_ = false;
    engine_.setFlag(Prop::Pause, false);
    updatePlayState();
}

void MpvPlayer::pause() {
    if (!loading_ && (!loaded_ || ended_ || stopped_)) return;
    paused_ = true;
    engine_.setFlag(Prop::Pause, true);
    updatePlayState();
}

void MpvPlayer::stop() {
    if (!loading_ && !loaded_) return;
    paused_ = true;
    engine_.setFlag(Prop::Pause, true);
    stopped_ = true;
    if (loaded_) {
        if (!seekOrigin_) seekOrigin_ = currentPosition();
        ended_ = false;
        seekTo(0);
    }
    updatePlayState();
}

void MpvPlayer::setSection(const std::optional<Section>& section) {
    if (section == section_) return;
    const bool held = heldAtSectionEnd();
    section_ = section;
    applySection();
    if (!held) return;
    // The engine stands at the old end: it plays on under the new section from there.
    seekTo(currentPosition());
    engine_.setFlag(Prop::Pause, false);
}

// Loop is the engine's own A-B loop, which cuts the sound at B and goes on from A. Hold is its
// end of play, where keep-open pauses; a Hold end at the duration is the file's own end and is
// left to it, so that the play count still applies there. A Pass end holds there as well: with
// keep-open the file's own end pauses just as an end of play does.
void MpvPlayer::applySection() {
    const bool loop = section_ && section_->atEnd == Section::AtEnd::Loop;
    const bool heldBefore = holdsEnd_;
    holdsEnd_ = section_ && !loop &&
                (section_->atEnd == Section::AtEnd::Pass || section_->end < duration());
    engine_.setText(Prop::AbLoopA, loop ? Decimal(section_->start) : std::string("no"));
    engine_.setText(Prop::AbLoopB, loop ? Decimal(section_->end) : std::string("no"));
    engine_.setText(Prop::End, holdsEnd_ ? Decimal(section_->end) : std::string("none"));
    if (holdsEnd_ != heldBefore) applyLoop();
}

// The engine stands paused at the end of a Hold section that playback reached by itself.
bool MpvPlayer::engineHolds() const {
    return holdsEnd_ && loaded_ && !paused_ && !stopped_ && engine_.flag(Prop::EofReached);
}

bool MpvPlayer::heldAtSectionEnd() const {
    return engineHolds() && engine_.flag(Prop::Pause);
}

void MpvPlayer::setMarks(const std::vector<double>& seconds) {
    bar_->showMarks(seconds);
}

void MpvPlayer::setOpenState(int state) {
    if (state == openState_) return;
    const int old = openState_;
    openState_ = state;
    if (sink_) sink_->openStateChange(old, state);
}

// Raises PlayStateChange when the state the control reports changes. While a file opens the
// previous state stands, so that nothing reads as "stopped at the end" in between.
void MpvPlayer::updatePlayState() {
    const int state = loading_               ? playState_
                      : !loaded_             ? PlayState::Closed
                      : (ended_ || stopped_) ? PlayState::Stopped
                      : paused_              ? PlayState::Paused
                                             : PlayState::Playing;
    bar_->showState(state, statusText());
    if (loaded_) bar_->showPosition(currentPosition(), duration());
    if (state == playState_) return;
    const int old = playState_;
    playState_ = state;
    if (sink_) sink_->playStateChange(old, state);
}

QString MpvPlayer::statusText() const {
    if (loading_) return QStringLiteral("開いています...");
    if (!loaded_) return fileName_.empty() ? QString() : FailureStatus(failure_);
    if (ended_ || stopped_) return QStringLiteral("停止");
    if (paused_) return QStringLiteral("一時停止");
    return noticeShown_ ? QStringLiteral("再生中 (OpenGL が使えないため音声のみ)")
                        : QStringLiteral("再生中");
}

void MpvPlayer::showDialog(int which) {
    if (which != 1) return;
    engine_.start();  // what the dialog shows comes from a running engine
    if (!statistics_) statistics_ = new StatisticsDialog(engine_, this);
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void MpvPlayer::aboutBox() {
    engine_.start();  // for its version
    ShowControlAbout(engine_, this);
}

double MpvPlayer::top() const {
    return PixelsToTwips(y());
}
void MpvPlayer::setTop(double twips) {
    move(x(), TwipsToPixels(twips));
}
double MpvPlayer::width() const {
    return PixelsToTwips(QWidget::width());
}
void MpvPlayer::setWidth(double twips) {
    resize(TwipsToPixels(twips), QWidget::height());
}
double MpvPlayer::height() const {
    return PixelsToTwips(QWidget::height());
}
void MpvPlayer::setHeight(double twips) {
    resize(QWidget::width(), TwipsToPixels(twips));
}

}  // namespace zuk
