#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "qt/first_paint.h"
#include "qt/offscreen_app.h"

namespace zuk {
namespace {

using namespace std::chrono_literals;

class CountedPaints : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs the event loop until done() holds or ms pass.
void ProcessEventsUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The engine's libraries wait for the main window's first paint; a window that is not painted
// (started minimized, on another workspace) lets them go after a while all the same. Either way
// the call comes once.
TEST(AfterFirstPaint, CallsOnceAfterThePaintOrOnceTheLatestTimeHasPassed) {
    test::OffscreenApp();
    {
        CountedPaints window;
        int calls = 0;
        int paintsBefore = -1;
        AfterFirstPaint(&window, 60s, [&] {
            ++calls;
            paintsBefore = window.paints;
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 0) << "before any paint";
        window.show();
        ProcessEventsUntil([&] { return calls > 0; }, 5000);
        EXPECT_EQ(calls, 1);
        EXPECT_GE(paintsBefore, 1) << "called before the window was painted";
        window.repaint();
        ProcessEventsUntil([] { return false; }, 100);
        EXPECT_EQ(calls, 1) << "a later paint calls again";
    }
    {
        CountedPaints window;
        int calls = 0;
        AfterFirstPaint(&window, 50ms, [&] { ++calls; });
        ProcessEventsUntil([&] { return calls > 0; }, 5000);
        EXPECT_EQ(calls, 1) << "never painted";
        window.show();
        ProcessEventsUntil([] { return false; }, 100);
        EXPECT_EQ(calls, 1) << "the paint after the time calls again";
    }
}

}  // namespace
}  // namespace zuk
