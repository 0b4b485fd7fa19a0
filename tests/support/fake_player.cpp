#include "support/fake_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "playback/asx_reader.h"

namespace zuk::test {
namespace {

// Open states, as the control reports them.
constexpr int kOpenClosed = 0;
constexpr int kOpenOpening = 5;
constexpr int kOpenOpen = 6;

bool IsMedia(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) > 0;
}

// Whether a file name opens: a medium opens when it is a file with something in it; an ASX
// file when one of its refs (as written or with entities decoded, relative ones taken from the
// ASX file's folder) does.
bool Opens(const std::string& path) {
    if (!EndsWithIgnoringCase(path, ".asx")) return IsMedia(path);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return false;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const std::string& ref : ReadAsx(DecodeText(*bytes)).refs)
        for (const std::string& name : {ref, DecodeXmlEntities(ref)})
            if (IsMedia(name.starts_with('/') ? name : folder + name)) return true;
    return false;
}

template <class T>
std::string Call(const char* name, const T& value) {
    std::ostringstream out;
    out << name << ' ' << value;
    return out.str();
}

}  // namespace

void FakePlayer::setFileName(const std::string& path) {
    record(Call("setFileName", path));
    file = path;
    position = 0;
    section.reset();
    held = false;
    jumpedBack_ = false;
    opening_ = true;
    opensPaused_ = false;
    changeOpenState(kOpenOpening);
}
void FakePlayer::setCurrentPosition(double seconds) {
    record(Call("setCurrentPosition", seconds));
    position = seconds;
    held = false;
}
void FakePlayer::setRate(double r) {
    record(Call("setRate", r));
    rate = r;
}
void FakePlayer::setPlayCount(int count) {
    record(Call("setPlayCount", count));
    playCount = count;
}
void FakePlayer::setDisplaySize(int s) {
    record(Call("setDisplaySize", s));
    size = s;
}
void FakePlayer::setSizeLimit(double width, double height) {
    std::ostringstream call;
    call << "setSizeLimit " << width << ' ' << height;
    record(call.str());
    sizeLimit = {width, height};
    if (size != DisplaySize::Own && size != DisplaySize::Double) return;
    widthTwips = std::min(widthTwips, width);
    heightTwips = std::min(heightTwips, height);
}
void FakePlayer::setVolume(int v) {
    record(Call("setVolume", v));
    volume = v;
}
void FakePlayer::setBalance(int b) {
    record(Call("setBalance", b));
    balance = b;
}
void FakePlayer::setMute(bool on) {
    record(Call("setMute", on));
    mute = on;
}
void FakePlayer::setShowClipInfo(bool on) {
    record(Call("setShowClipInfo", on));
    clipInfo = on;
}
void FakePlayer::play() {
    record("play");
    held = false;
    opensPaused_ = false;
    if (opening_) return;
    if (state == PlayState::Closed) {
        // The control opens its file again.
        if (!file.empty()) {
            opening_ = true;
            changeOpenState(kOpenOpening);
        }
        return;
    }
    changePlayState(PlayState::Playing);
}
void FakePlayer::pause() {
    record("pause");
    held = false;
    if (opening_) opensPaused_ = true;
    if (!opening_ && state == PlayState::Playing) changePlayState(PlayState::Paused);
}
void FakePlayer::stop() {
    record("stop");
    held = false;
    if (state != PlayState::Closed && !opening_) {
        jumpedBack_ = true;
        jumpOrigin_ = position;
        changePlayState(PlayState::Stopped);
    }
    position = 0;
}
void FakePlayer::setSection(const std::optional<Section>& s) {
    if (s == section) return;
    std::ostringstream call;
    call << "setSection";
    if (s)
        call << ' ' << s->start << ' ' << s->end
             << (s->atEnd == Section::AtEnd::Loop   ? " loop"
                 : s->atEnd == Section::AtEnd::Pass ? " pass"
                                                    : " hold");
    record(call.str());
    section = s;
}
MediaTags FakePlayer::tags() const {
    return openState_ == kOpenOpen ? mediaTags : MediaTags{};
}
// Lines are found as the engine finds them, on whole milliseconds.
std::optional<SubtitleLine> FakePlayer::subtitleLine() const {
    if (!isOpen()) return std::nullopt;
    const double now = std::round(position * 1000) / 1000;
    std::optional<SubtitleLine> line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double until = lines[i].end           ? *lines[i].end
                             : i + 1 < lines.size() ? lines[i + 1].start
                                                    : length;
        if (lines[i].start <= now && now < until && !line) line = lines[i];
    }
    return line;
}
bool FakePlayer::seekSubtitleLine(int direction) {
    record(Call("seekSubtitleLine", direction));
    if (!isOpen()) return false;
    const double now = std::round(position * 1000) / 1000;
    std::optional<SubtitleLine> found;
    for (const SubtitleLine& line : lines) {
        if (direction > 0 && line.start > now && (!found || line.start < found->start))
            found = line;
        if (direction < 0 && line.end && *line.end < now && (!found || *line.end > *found->end))
            found = line;
    }
    if (found) setCurrentPosition(found->start);
    return found.has_value();
}
void FakePlayer::writeCoverArt(const std::string& imagePath, std::function<void(bool)> done) {
    record(Call("writeCoverArt", imagePath));
    coverArtRequests.emplace_back(imagePath, std::move(done));
}
void FakePlayer::answerCoverArt() {
    const auto requests = std::exchange(coverArtRequests, {});
    for (const auto& [path, done] : requests)
        done(!coverArt.empty() &&
             WriteFileAtomically(path, coverArt, LinkRule::Replace, Durability::NoSync));
}
void FakePlayer::showDialog(int which) {
    record(Call("showDialog", which));
}
void FakePlayer::aboutBox() {
    record("aboutBox");
}
void FakePlayer::setTop(double twips) {
    record(Call("setTop", twips));
    topTwips = twips;
}
void FakePlayer::setWidth(double twips) {
    record(Call("setWidth", twips));
    widthTwips = twips;
}
void FakePlayer::setHeight(double twips) {
    record(Call("setHeight", twips));
    heightTwips = twips;
}
void FakePlayer::setVisible(bool on) {
    record(Call("setVisible", on));
    shown = on;
}

bool FakePlayer::advance() {
    if (opening_) {
        finishOpening();
        return true;
    }
    if (jumpedBack_) {
        jumpedBack_ = false;
        if (sink) sink->positionChange(jumpOrigin_, position);
        return true;
    }
    if (state != PlayState::Playing || held) return false;
    if (section && (section->end < length || section->atEnd == Section::AtEnd::Pass)) {
        // The section ends before the file: a Loop one plays on and on, a Hold one holds; a
        // Pass one holds at the file's end too.
        if (section->atEnd == Section::AtEnd::Loop) return false;
        position = section->end;
        held = true;
        return true;
    }
    if (playCount == 0) return false;
    position = length;
    changePlayState(PlayState::Stopped);
    return true;
}

void FakePlayer::finishOpening() {
    opening_ = false;
    if (!Opens(file)) {
        changeOpenState(kOpenClosed);
        changePlayState(PlayState::Closed);
        return;
    }
    changeOpenState(kOpenOpen);
    if (sink) sink->readyStateChange(kReadyStateComplete);
    changePlayState(opensPaused_ ? PlayState::Paused : PlayState::Playing);
}

void FakePlayer::changeOpenState(int newState) {
    if (newState == openState_) return;
    const int old = openState_;
    openState_ = newState;
    if (sink) sink->openStateChange(old, newState);
}

void FakePlayer::changePlayState(int newState) {
    if (newState == state) return;
    raisePlayState(newState);
}

void FakePlayer::raisePlayState(int newState) {
    opening_ = false;  // the control reports the state of a file only once it has opened it
    const int old = state;
    state = newState;
    if (sink) sink->playStateChange(old, newState);
}
void FakePlayer::raiseOpenState() {
    if (sink) sink->openStateChange(0, 13);
}
void FakePlayer::raiseReady() {
    if (sink) sink->readyStateChange(kReadyStateComplete);
}
void FakePlayer::raisePosition() {
    if (sink) sink->positionChange(position, position);
}
void FakePlayer::raisePictureSize() {
    if (sink) sink->pictureSizeChange();
}

std::vector<std::string> FakePlayer::calls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : log)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

}  // namespace zuk::test
