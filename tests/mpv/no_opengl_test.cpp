// The player control in a window on a display without OpenGL (a virtual machine, remote X
// without GLX, Qt's offscreen platform): a video plays its sound and shows as sound alone,
// and the status line says once why there is no picture. These cases run on X with Qt's
// OpenGL support turned off; ctest runs them again on the offscreen platform, with no display
// to reach OpenGL through ("offscreen." before their names).
#include <gtest/gtest.h>

#include <QLabel>
#include <QOpenGLContext>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "player_harness.h"
#include "qt/twips.h"

namespace zuk::test {
namespace {

// Seconds of sound in a 16-bit stereo WAV file whose left channel reaches a twentieth of full
// scale.
double LoudSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = bytes.find("data");
    if (bytes.size() < 28 || data == std::string::npos) return 0;
    uint32_t rate = 0;
    for (int i = 3; i >= 0; --i) rate = rate << 8 | static_cast<unsigned char>(bytes[24 + i]);
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data() + data + 8);
    const size_t frames = (bytes.size() - data - 8) / 4;
    size_t loud = 0;
    for (size_t i = 0; i < frames; ++i)
        if (std::abs(samples[2 * i]) > 1638) ++loud;
    return rate ? double(loud) / rate : 0;
}

class NoOpenGl : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read when the application starts, on X; the offscreen platform ignores it.
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        EnsureApplication();
        ASSERT_FALSE(QOpenGLContext().create()) << "OpenGL is there after all";
    }

    // The control as zuk makes it, with its picture window; sound goes to a file.
    std::unique_ptr<MpvPlayer> makePlayer(const std::string& sound) {
        auto player = std::make_unique<MpvPlayer>(
            nullptr, PictureOutput::Window,
            EngineOptions{{"ao", "pcm"}, {"ao-pcm-file", sound}, {"audio-format", "s16"}});
        player->setEventSink(&log);
        player->show();
        return player;
    }

    Media media;
    EventLog log;
};

QString Status(MpvPlayer& player) {
    return player.findChild<QLabel*>("status")->text();
}

QSize Pixels(MpvPlayer& player) {
    return {TwipsToPixels(player.width()), TwipsToPixels(player.height())};
}

TEST_F(NoOpenGl, AVideoPlaysItsSoundAsSoundAloneAndTheFirstSaysWhy) {
    const std::string sound = media.folder() + "sound.wav";
    const std::string clip = media.clip(3);
    auto player = makePlayer(sound);
    player->setFileName(clip);
    ASSERT_TRUE(WaitFor([&] { return player->playState() == PlayState::Playing; }))
        << Status(*player).toStdString();
    EXPECT_EQ(Status(*player), QStringLiteral("再生中 (OpenGL が使えないため音声のみ)"));
    EXPECT_NEAR(player->duration(), 3.0, 0.1);
    EXPECT_TRUE(WaitFor([&] { return player->currentPosition() > 0.5; }))
        << player->currentPosition();
    // Nothing to show full screen, as for sound.
    player->setDisplaySize(DisplaySize::FullScreen);
    EXPECT_EQ(player->displaySize(), DisplaySize::Own);
    const QSize videoSize = Pixels(*player);

    // Said once: a sound file plays as before, and the next video as any file does. Each opens
    // paused and its status is read as it starts to play: the engine writes a sound without a
    // picture to the file as fast as it can, and may reach its end before a look after the open.
    size_t opened = 1;
    for (const std::string& path : {media.tone(3), clip}) {
        player->pause();
        player->setFileName(path);
        ASSERT_TRUE(WaitFor([&] { return log.only("ready").size() == opened + 1; })) << path;
        ++opened;
        player->play();
        EXPECT_EQ(Status(*player), QStringLiteral("再生中")) << path;
        EXPECT_EQ(Pixels(*player), videoSize) << path;
    }
    // The video's sound plays to its end (the control writes the last of it as it closes).
    ASSERT_TRUE(WaitFor([&] { return player->playState() == PlayState::Stopped; }));
    player.reset();
    EXPECT_GT(LoudSeconds(sound), 2.5);
}

// A video without sound plays too, timed by its frames.
TEST_F(NoOpenGl, AVideoWithoutSoundPlaysToItsEnd) {
    auto player = makePlayer(media.folder() + "sound.wav");
    player->setFileName(media.anamorphic(2));
    ASSERT_TRUE(WaitFor([&] { return player->playState() == PlayState::Playing; }))
        << Status(*player).toStdString();
    EXPECT_NEAR(player->duration(), 2.0, 0.1);
    ASSERT_TRUE(WaitFor([&] { return player->playState() == PlayState::Stopped; }));
    EXPECT_EQ(player->currentPosition(), player->duration());
    EXPECT_EQ(log.only("play"), (std::vector<std::string>{"play 6>2", "play 2>0"}));
}

}  // namespace
}  // namespace zuk::test
