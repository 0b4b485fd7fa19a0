// The player control where libmpv cannot be loaded: tests/mpv/CMakeLists.txt puts a file of
// libmpv's name that is no library first on the library path of this test.
#include <gtest/gtest.h>

#include <QLabel>

#include "player_harness.h"

namespace zuk::test {
namespace {

TEST(NoEngine, AFileDoesNotOpenAndTheStatusLineSaysWhy) {
    Media media;
    Harness h;
    const std::string file = media.write("song.wav", "RIFF and then some");
    h.player->setFileName(file);
    ASSERT_TRUE(WaitFor([&] { return h.log.events.size() == 2; }));
    EXPECT_EQ(h.log.events, (std::vector<std::string>{"open 0>5", "open 5>0"}));
    EXPECT_EQ(h.player->playState(), PlayState::Closed);
    EXPECT_EQ(h.player->findChild<QLabel*>("status")->text().toStdString(),
              "開けません: 再生エンジン (libmpv) を読み込めません");
    // Given again, it fails again, at once.
    h.player->setFileName(file);
    EXPECT_EQ(h.player->playState(), PlayState::Closed);
    EXPECT_EQ(h.log.events.size(), 2u);
}

}  // namespace
}  // namespace zuk::test
