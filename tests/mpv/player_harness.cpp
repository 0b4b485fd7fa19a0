#include "player_harness.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace zuk::test {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "mpv_player_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");  // libmpv refuses to start otherwise
        return a;
    }();
    (void)app;
}

namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// The event loop runs without the pauses of QTest::qWaitFor (10 ms between rounds), so that a
// chain of posted events (a list of dead entries, each failing from the event loop) goes on at
// once; done is checked every few milliseconds (and not again once it held: it may change
// what it looks at).
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    bool held = false;
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || clock.elapsed() >= timeoutMs) loop.quit();
    });
    check.start(5);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return held;
}

void EventLog::openStateChange(int o, int n) {
    events.push_back("open " + std::to_string(o) + ">" + std::to_string(n));
}
void EventLog::playStateChange(int o, int n) {
    events.push_back("play " + std::to_string(o) + ">" + std::to_string(n));
}
void EventLog::positionChange(double o, double n) {
    events.push_back("pos " + Number(o) + ">" + Number(n));
}
void EventLog::readyStateChange(int s) {
    events.push_back("ready " + std::to_string(s));
}

void EventLog::pictureSizeChange() {
    events.emplace_back("picture");
}

std::vector<std::string> EventLog::only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : events)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

std::string Media::make(const std::string& name, const std::string& ffmpegInput) {
    std::string path = dir_.file(name);
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return path;
    }
    const std::string command =
        "ffmpeg -nostdin -loglevel error -y " + ffmpegInput + " '" + path + "'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "ffmpeg failed: " << command;
    return path;
}

std::string Media::clip(int seconds) {
    const std::string n = std::to_string(seconds);
    return make("clip" + n + ".mkv", "-f lavfi -i testsrc=size=320x240:rate=25:duration=" + n +
                                         " -f lavfi -i sine=frequency=440:duration=" + n +
                                         " -ac 2 -c:v mpeg4 -c:a pcm_s16le -shortest");
}

std::string Media::anamorphic(int seconds) {
    const std::string n = std::to_string(seconds);
    return make("wide" + n + ".mkv", "-f lavfi -i testsrc=size=720x480:rate=25:duration=" + n +
                                         " -vf setdar=16/9 -c:v mpeg4");
}

std::string Media::rotated(int degrees, int seconds) {
    const std::string n = std::to_string(seconds);
    const std::string upright =
        make("upright" + n + ".mp4",
             "-f lavfi -i testsrc=size=320x180:rate=25:duration=" + n + " -c:v mpeg4");
    // The mark goes on in a copy: ffmpeg leaves it off a stream that it encodes.
    return make("turned" + std::to_string(degrees) + "_" + n + ".mp4",
                "-i '" + upright + "' -c copy -metadata:s:v:0 rotate=" + std::to_string(degrees));
}

std::string Media::large(int seconds) {
    const std::string n = std::to_string(seconds);
    return make("large" + n + ".mkv",
                "-f lavfi -i testsrc=size=4096x2160:rate=5:duration=" + n + " -c:v mpeg4");
}

std::string Media::tone(int seconds) {
    const std::string n = std::to_string(seconds);
    return make("tone" + n + ".wav",
                "-f lavfi -i sine=frequency=440:duration=" + n + " -ac 2 -c:a pcm_s16le");
}

std::string Media::song(int seconds) {
    const std::string n = std::to_string(seconds);
    return make("song" + n + ".mp3",
                "-f lavfi -i sine=frequency=440:duration=" + n +
                    " -f lavfi -i color=c=red:size=64x48:duration=1 -map 0:a -map 1:v"
                    " -frames:v 1 -c:a libmp3lame -c:v mjpeg -id3v2_version 3"
                    " -metadata title=夜の曲 -metadata artist=歌手 -metadata album=Album");
}

Harness::Harness(const EngineOptions& options) {
    EnsureApplication();
    player = std::make_unique<MpvPlayer>(nullptr, PictureOutput::None, options);
    player->setEventSink(&log);
}

bool Harness::waitForState(int state, int timeoutMs) {
    return WaitFor([&] { return player->playState() == state; }, timeoutMs);
}

}  // namespace zuk::test
