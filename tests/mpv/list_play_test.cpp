// List play of the whole program on the real engine, headless: entries that do not open, and
// the end of a clip with the settings of a fresh install.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "playback/open_commands.h"
#include "player/startup.h"
#include "program_on_engine.h"
#include "qt/timer_driver.h"

namespace zuk::test {
namespace {

using Clock = std::chrono::steady_clock;

// The processor time of the whole program (every thread), in milliseconds: unlike the time on
// the wall, it does not grow with what other programs on a shared machine do meanwhile.
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// List play with list repeat over n entries of a folder that has gone (an unplugged drive):
// the processor time until play has ended.
double PassOverMissingEntries(ProgramOnEngine& p, int n) {
    std::vector<std::string> missing;
    missing.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        missing.push_back(p.dir.path() + "gone/" + std::to_string(i) + (i % 2 ? ".mp3" : ".avi"));
    const double start = ProcessorMs();
    p.playList(missing, true);
    // Each failure comes from the event loop, as the engine's would.
    EXPECT_TRUE(WaitFor([&] { return p.listPosition() == n; }, 120000));
    return ProcessorMs() - start;
}

// A full list of missing entries: one pass over every entry, then rest. Each start must cost
// the same whatever the list's length, so the full list takes about kRatio times what a list
// of 1/kRatio of its length takes; when each start walked the whole list, it took over a
// hundred times as long.
TEST(ListPlayOnEngine, AFullListOfMissingEntriesEndsWithinOnePassAndLeavesTheProgramIdle) {
    constexpr int kRatio = 16;
    constexpr int kShort = ListBox::kMaxEntries / kRatio;
    // The least of two runs: a short run is the one that a moment's hold-up spoils most.
    double shortMs = 1e9;
    for (int run = 0; run < 2; ++run) {
        ProgramOnEngine q;
        shortMs = std::min(shortMs, PassOverMissingEntries(q, kShort));
        ASSERT_EQ(q.listPosition(), kShort);
    }
    ProgramOnEngine p;
    const double fullMs = PassOverMissingEntries(p, ListBox::kMaxEntries);
    std::printf("missing entries, processor time: %d in %.0f ms, %d in %.0f ms\n", kShort, shortMs,
                ListBox::kMaxEntries, fullMs);
    // Twice the linear cost (with 50 ms for the pass's fixed cost) is room enough for a busy
    // machine: the short list's fixed cost alone keeps the ratio near half of kRatio. A cost
    // that grows with the square of the length went past it nearly five times over.
    EXPECT_LE(fullMs, 2 * (kRatio * shortMs + 50));
    // One pass: from entry 1 round to the last entry, where the pass is complete.
    EXPECT_EQ(p.listPosition(), ListBox::kMaxEntries);
    const std::string last = p.h.player->fileName();
    QTest::qWait(500);
    EXPECT_EQ(p.h.player->fileName(), last);  // nothing more was tried
    EXPECT_EQ(p.listPosition(), ListBox::kMaxEntries);
}

TEST(ListPlayOnEngine, EntriesTheEngineCannotPlayAreSkippedToTheNextThatPlays) {
    ProgramOnEngine p;
    Media media;
    const std::string corrupt = media.write("corrupt.avi", std::string(4096, '\x7f') + "RIFF x");
    const std::string notMedia = media.write("text.mp3", "no sound here");
    p.playList({corrupt, notMedia, p.dir.path() + "missing.wav", media.tone()}, false);
    ASSERT_TRUE(WaitFor([&] { return p.h.player->playState() == PlayState::Playing; }));
    EXPECT_EQ(p.listPosition(), 4);
    EXPECT_NEAR(p.h.player->duration(), 1.0, 0.05);

    // The same dead entries with list repeat: one pass, then the program rests.
    ProgramOnEngine q;
    q.playList({corrupt, notMedia, corrupt}, true);
    ASSERT_TRUE(WaitFor([&] { return q.listPosition() == 3; }));
    ASSERT_TRUE(WaitFor([&] { return q.h.player->playState() == PlayState::Closed; }));
    QTest::qWait(500);
    EXPECT_EQ(q.listPosition(), 3);
    EXPECT_EQ(q.h.player->playState(), PlayState::Closed);
}

// Playlists among the entries: one that names nothing playable fails and list play moves on;
// an MP3 that is an M3U playlist (it goes through the wrapper) plays its entry.
TEST(ListPlayOnEngine, APlaylistEntryPlaysWhatItNamesOrGivesWayToTheNext) {
    ProgramOnEngine p;
    Media media;
    const std::string tone = media.tone(2);
    const std::string dead = media.write("dead.pls", "[playlist]\nFile1=gone.wav\n");
    const std::string list = media.write("list.mp3", "#EXTM3U\n" + tone + "\n");
    p.playList({dead, list, media.tone()}, false);
    ASSERT_TRUE(WaitFor([&] { return p.h.player->playState() == PlayState::Playing; }));
    EXPECT_EQ(p.listPosition(), 2);
    EXPECT_NEAR(p.h.player->duration(), 2.0, 0.05);
}

// A list given on the command line (as zuk starts) whose first entries fail to open without
// the engine being asked (missing, a folder, no bytes): list play moves on to the entry that
// plays, as for entries that the engine fails.
TEST(ListPlayOnEngine, AListOnTheCommandLineGoesPastFirstEntriesThatCannotBeTried) {
    ProgramOnEngine p;
    Media media;
    p.program->Main.Check2.setValue(0);
    const std::string list = media.write(
        "start.m3u", media.folder() + "gone.wav\r\n" + media.folder() + "\r\n" +
                         media.write("empty.avi", "") + "\r\n" + media.tone(2) + "\r\n");
    CommandOpen(*p.program, list);
    ASSERT_TRUE(WaitFor([&] { return p.h.player->playState() == PlayState::Playing; }));
    EXPECT_EQ(p.listPosition(), 4);
    EXPECT_NEAR(p.h.player->duration(), 2.0, 0.05);
}

// zuk started with one clip and the settings of a fresh install: list play of the one entry
// with list repeat on. At the end the control stops at the end, and after the deferred
// start's second the clip starts again from its beginning: the same every time.
TEST(ListPlayOnEngine, TheEndOfAClipStartsItAgainAfterOneSecondEveryTime) {
    Media media;
    const std::string clip = media.clip(1);
    for (int run = 0; run < 20; ++run) {
        ProgramOnEngine p;
        QObject drivers;  // gone before the program whose timers they run
        for (Timer* t : {&p.program->Main.Timer1, &p.program->Main.Timer2,
                         &p.program->Main.ScreenTime, &p.program->Remote.Timer1})
            new TimerDriver(*t, &drivers);
        Startup(*p.program, clip);
        const auto status = [&] {
            return p.h.player->findChild<QLabel*>("status")->text().toStdString();
        };
        PlayerControl& player = *p.h.player;
        ASSERT_TRUE(WaitFor([&] { return player.playState() == PlayState::Playing; })) << run;
        ASSERT_TRUE(WaitFor([&] { return player.playState() == PlayState::Stopped; })) << run;
        EXPECT_EQ(player.currentPosition(), player.duration()) << run;
        EXPECT_EQ(status(), "停止") << run;
        const auto ended = Clock::now();
        ASSERT_TRUE(WaitFor([&] { return player.playState() == PlayState::Playing; })) << run;
        const double gap = std::chrono::duration<double>(Clock::now() - ended).count();
        EXPECT_GT(gap, 0.9) << run;  // the deferred start's second
        EXPECT_EQ(player.fileName(), clip) << run;
        EXPECT_LT(player.currentPosition(), 0.5) << run;
        EXPECT_EQ(status(), "再生中") << run;
        // And it really plays on from there.
        ASSERT_TRUE(WaitFor([&] { return player.currentPosition() > 0.5; }, 3000)) << run;
        EXPECT_EQ(player.playState(), PlayState::Playing) << run;
    }
}

}  // namespace
}  // namespace zuk::test
