// List play of the whole program on the real engine, headless: entries that do not open, and
// the end of a clip with the settings of a fresh install.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "playback/open_media.h"
#include "player/program.h"
#include "player/startup.h"
#include "player_harness.h"
#include "playlist/list_commands.h"
#include "qt/timer_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace zuk::test {
namespace {

using Clock = std::chrono::steady_clock;

// A program on a headless control; its timers are not driven.
struct ProgramOnEngine {
    ProgramOnEngine() {
        const std::string runtime = dir.path() + "run/";
        ::mkdir(runtime.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);  // the wrappers stay in the test's folder
        program = std::make_unique<Program>(Platform{*h.player, dialogs, shell, windowOps},
                                            Folders{dir.path(), dir.path()});
    }
    // Fills the list and starts its first entry with list play on.
    void playList(std::vector<std::string> entries, bool listRepeat) {
        program->List.List1.addMany(std::move(entries));
        ListRefresh(*program);
        program->Main.Check2.setValue(listRepeat ? 1 : 0);
        program->Main.Check1.setValue(1);
        program->Main.Text2.setText("1");
        OpenMedia(*program, std::string(program->List.List1.text(0)));
    }
    int listPosition() const { return std::atoi(program->Main.Text2.text().c_str()); }

    TempDir dir;
    Harness h;
    ScriptedDialogs dialogs;
    FakeShell shell;
    FakeWindowOps windowOps;
    std::unique_ptr<Program> program;
};

TEST(ListPlayOnEngine, AThousandMissingEntriesEndWithinOnePassAndLeaveTheProgramIdle) {
    ProgramOnEngine p;
    std::vector<std::string> missing;
    missing.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        missing.push_back(p.dir.path() + "gone/" + std::to_string(i) + (i % 2 ? ".mp3" : ".avi"));
    const auto start = Clock::now();
    p.playList(missing, true);
    ASSERT_TRUE(WaitFor([&] { return p.h.player->playState() == PlayState::Closed; }));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("1000 missing entries: play ended after %.0f ms\n", ms);
    // One pass: from entry 1 round to entry 1000, where the pass is complete.
    EXPECT_EQ(p.listPosition(), 1000);
    const std::string last = p.h.player->fileName();
    QTest::qWait(500);
    EXPECT_EQ(p.h.player->fileName(), last);  // nothing more was tried
    EXPECT_EQ(p.listPosition(), 1000);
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
