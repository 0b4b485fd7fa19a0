#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <csignal>

#include "qt/offscreen_app.h"
#include "qt/session_end.h"

namespace zuk {
namespace {

// Runs the event loop until count passes before, for at most five seconds.
void ProcessEventsUntilAbove(const int& count, int before) {
    QElapsedTimer timer;
    timer.start();
    while (count == before && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A kill, Ctrl+C and a closed terminal ask for the end on the UI thread, from the event loop,
// never inside the signal handler; a signal ignored from the start stays ignored.
TEST(SessionEnd, SignalsAskForTheEndFromTheEventLoop) {
    test::OffscreenApp();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    int ends = 0;
    {
        SessionEnd end([&ends] { ++ends; });
        for (const int signal : {SIGTERM, SIGINT}) {
            const int before = ends;
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_EQ(ends, before) << "asked inside the handler";
            ProcessEventsUntilAbove(ends, before);
            EXPECT_EQ(ends, before + 1) << "signal " << signal;
        }
        ASSERT_EQ(std::raise(SIGHUP), 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        EXPECT_EQ(ends, 2);
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

// A kill while the program is still being built waits until the event loop runs, then ends
// the program as one that comes later does.
TEST(SessionEnd, ASignalBeforeTheObjectExistsEndsOnceTheLoopRuns) {
    test::OffscreenApp();
    std::signal(SIGTERM, SIG_DFL);
    SessionEnd::catchSignals();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    int ends = 0;
    SessionEnd end([&ends] { ++ends; });
    EXPECT_EQ(ends, 0);
    ProcessEventsUntilAbove(ends, 0);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace zuk
