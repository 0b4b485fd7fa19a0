// How late the UI thread answers while the player control plays a 1280x720 video: the 50 ms
// and 10 ms precise timers the windows run (the main window's clock, the section timer), and
// a key pressed through XTEST every 200 ms (from the press to the key event reaching the
// window). Prints p50, p99 and the maximum of each in milliseconds; the goals are p99 at most
// 10 ms and the maximum at most 30 ms. bench/ui_lateness.sh makes the clip and runs it.
//
// Figures only count when the video played: a run whose clip played less than kMinPlayedMs,
// or whose timers or keys gave fewer than half the samples they should, has measured an idle
// program (or nothing) and fails. Exit status: 0 goals met, 1 a goal missed, 3 the run failed.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <optional>
#include <vector>

#include "mpv/mpv_player.h"

// Xlib's macros (Bool, Status, CursorShape's names) break Qt's headers: it comes after them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyPress  // X's event number, which would hide QEvent::KeyPress
#include <X11/keysym.h>

namespace {

constexpr int kPlayMs = 20000;
constexpr int kKeyMs = 200;
constexpr double kMinPlayedMs = 5000;
enum Exit { kMet = 0, kGoalMissed = 1, kRunFailed = 3 };

// How far the clip has played: the position's forward steps, summed (the clip loops, so the
// position alone falls back at every start).
struct PlayedTime {
    double ms = 0;
    std::optional<double> last;  // none before the first sample
    void sample(double position) {
        if (last && position > *last) ms += (position - *last) * 1e3;
        last = position;
    }
};

// Lateness of one periodic timer: each tick against the one before plus the interval.
struct TickLog {
    explicit TickLog(int ms) : interval(ms) {}
    int interval;
    QElapsedTimer clock;
    std::vector<double> late;
    void tick() {
        if (clock.isValid()) late.push_back(clock.nsecsElapsed() / 1e6 - interval);
        clock.start();
    }
};

// Key presses sent to the player's window and the time each took to arrive.
class KeyProbe : public QObject {
  public:
    KeyProbe(Display* display, QWidget* window) : display_(display), window_(window) {}
    std::vector<double> late;
    void press() {
        XSetInputFocus(display_, window_->winId(), RevertToParent, CurrentTime);
        const KeyCode key = XKeysymToKeycode(display_, XK_F12);
        sent_.start();
        XTestFakeKeyEvent(display_, key, True, 0);
        XTestFakeKeyEvent(display_, key, False, 0);
        XFlush(display_);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F12 &&
            sent_.isValid()) {
            late.push_back(sent_.nsecsElapsed() / 1e6);
            sent_.invalidate();
        }
        return false;
    }

  private:
    Display* display_;
    QWidget* window_;
    QElapsedTimer sent_;
};

// Prints the figures of one probe that should have given one sample every intervalMs, and
// how they fare.
Exit Report(const char* name, std::vector<double> v, int intervalMs) {
    const std::size_t least = kPlayMs / intervalMs / 2;
    if (v.size() < least) {
        std::printf("%-22s n=%5zu  RUN FAILED: fewer than %zu samples\n", name, v.size(), least);
        return kRunFailed;
    }
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) { return v[static_cast<std::size_t>(q * (v.size() - 1))]; };
    const bool met = at(0.99) <= 10 && v.back() <= 30;
    std::printf("%-22s n=%5zu  p50 %6.2f  p99 %6.2f  max %6.2f ms%s\n", name, v.size(), at(0.5),
                at(0.99), v.back(), met ? "" : "  GOAL MISSED");
    return met ? kMet : kGoalMissed;
}

Exit ReportPlayed(const PlayedTime& played) {
    const bool ok = played.ms >= kMinPlayedMs;
    std::printf("%-22s %.1f s of %.1f s%s\n", "video played", played.ms / 1e3, kPlayMs / 1e3,
                ok ? "" : "  RUN FAILED: the clip did not play");
    return ok ? kMet : kRunFailed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_lateness FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    zuk::MpvPlayer player(nullptr, zuk::PictureOutput::Window,
                          {{"ao", "null"}, {"loop-file", "inf"}});
    player.resize(1280, 720);
    player.show();
    player.setFileName(argv[1]);

    TickLog clock(50), section(10);
    PlayedTime played;
    QTimer t50, t10, keys, progress;
    for (QTimer* t : {&t50, &t10}) t->setTimerType(Qt::PreciseTimer);
    QObject::connect(&t50, &QTimer::timeout, [&clock] { clock.tick(); });
    QObject::connect(&t10, &QTimer::timeout, [&section] { section.tick(); });
    KeyProbe probe(display, &player);
    app.installEventFilter(&probe);
    QObject::connect(&keys, &QTimer::timeout, [&probe] { probe.press(); });
    QObject::connect(&progress, &QTimer::timeout,
                     [&played, &player] { played.sample(player.currentPosition()); });
    // The first second (loading, the window appearing) is left out.
    QTimer::singleShot(1000, [&] {
        t50.start(50);
        t10.start(10);
        keys.start(kKeyMs);
        progress.start(500);
    });
    QTimer::singleShot(1000 + kPlayMs, &app, &QApplication::quit);
    app.exec();
    const Exit verdict =
        std::max({ReportPlayed(played), Report("50 ms timer, late by", clock.late, 50),
                  Report("10 ms timer, late by", section.late, 10),
                  Report("key press to handler", probe.late, kKeyMs)});
    XCloseDisplay(display);
    return verdict;
}
