// The picture in the main window, drawn by the engine through the control's OpenGL surface:
// under a real (or virtual X) display, the test pattern's colours must appear where the
// control says its picture is, at its own size and at double size. The screenshots are kept
// in the build folder (screenshots/) for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

#include "mpv/mpv_player.h"
#include "player/program.h"
#include "player_harness.h"
#include "qt/main_window_view.h"
#include "qt/qt_platform.h"
#include "qt/twips.h"

namespace zuk::test {
namespace {

// The distinct pure colours (of black, white and the six of the test pattern's bars) that
// cover at least a twentieth of rect.
std::set<QRgb> BarColours(const QImage& shot, const QRect& rect) {
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); y += 2)
        for (int x = rect.left(); x <= rect.right(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            auto level = [](int v) { return v > 200 ? 255 : v < 40 ? 0 : -1; };
            const int r = level(c.red()), g = level(c.green()), b = level(c.blue());
            if (r >= 0 && g >= 0 && b >= 0) ++counts[qRgb(r, g, b)];
        }
    std::set<QRgb> colours;
    const int enough = rect.width() * rect.height() / 4 / 20;
    for (const auto& [colour, count] : counts)
        if (count >= enough && colour != qRgb(0, 0, 0) && colour != qRgb(255, 255, 255))
            colours.insert(colour);
    return colours;
}

// Grabs the screen until rect shows at least five of the test pattern's six bar colours (a
// loaded machine with a software renderer may take seconds to draw at a new place or size),
// or 20 s pass; gives the colours of the last grab, which is saved as savedAs when named.
std::size_t BarsShown(const QRect& rect, const QString& savedAs = {}) {
    QImage shot;
    std::size_t colours = 0;
    WaitFor(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            colours = BarColours(shot, rect.intersected(shot.rect())).size();
            return colours >= 5;
        },
        20000);
    if (!savedAs.isEmpty()) shot.save(savedAs);
    return colours;
}

bool HasDisplay() {
    EnsureApplication();
    return QGuiApplication::platformName() == "xcb" || QGuiApplication::platformName() == "wayland";
}

// zuk's main window with the real control in it.
struct MainWindowOnEngine {
    MainWindowOnEngine()
        // As in zuk's main(): the player outlives the program, which still talks to it at its
        // end.
        : player(std::make_unique<MpvPlayer>(nullptr, PictureOutput::Window,
                                             EngineOptions{{"ao", "null"}})),
          program({*player, dialogs, shell, windowOps}, {folder.path(), folder.path()}),
          view(program.Main, player.get(), windowOps) {
        program.Main.show();
        view.move(0, 0);          // the doubled picture stays on the screen
        player->setPlayCount(0);  // keeps playing
    }
    ~MainWindowOnEngine() { player->setParent(nullptr); }
    // Opens path and waits until it plays.
    bool play(const std::string& path) {
        player->setFileName(path);
        return WaitFor([this] { return player->playState() == PlayState::Playing; });
    }

    TempDir folder;
    QtDialogs dialogs;
    QtShell shell;
    QtWindowOps windowOps;
    std::unique_ptr<MpvPlayer> player;
    Program program;
    MainWindowView view;
};

TEST(Picture, TheMainWindowShowsTheVideoAtItsOwnAndDoubleSize) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    MpvPlayer* player = w.player.get();
    Program& program = w.program;
    ASSERT_TRUE(w.play(media.clip(2)));

    const std::string shots =
        std::string(std::getenv("ZUK_BINARY_DIR") ? std::getenv("ZUK_BINARY_DIR") : ".") +
        "/screenshots/";
    QDir().mkpath(QString::fromStdString(shots));
    // The main window's own handling sizes the picture and fits the window around it.
    for (const auto& [option, scale, name] :
         {std::tuple{&program.Main.Option1, 1, "own"}, {&program.Main.Option2, 2, "double"}}) {
        option->setValue(true);
        EXPECT_TRUE(WaitFor([&] { return TwipsToPixels(player->width()) == 320 * scale; })) << name;
        const QRect picture(player->mapToGlobal(QPoint(0, 0)), QSize(320 * scale, 240 * scale));
        // The test pattern's bars: at least five of its six colours.
        EXPECT_GE(
            BarsShown(picture, QString::fromStdString(shots + "main_window_" + name + ".png")), 5u)
            << name;
    }
}

// The picture goes on while the UI thread is busy: the drawing never waits for that thread,
// nor the thread for a frame's display time. No event is handled between the first picture
// and the next one that differs from it.
TEST(Picture, FramesGoOnWhileTheUiThreadIsBusy) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    MpvPlayer* player = w.player.get();
    ASSERT_TRUE(w.play(media.clip(2)));
    const QRect picture(player->mapToGlobal(QPoint(0, 0)), QSize(320, 240));
    ASSERT_GE(BarsShown(picture), 5u);
    const auto grab = [&picture] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, picture.x(), picture.y(), picture.width(), picture.height())
            .toImage();
    };
    // The clip's counter and moving parts change at 25 frames a second; 10 s leave room for a
    // starved render thread.
    const QImage before = grab();
    QImage after = before;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (after == before && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        after = grab();
    }
    EXPECT_NE(before, after) << "the picture stood still while the UI thread was busy";
}

// Full screen moves the picture into a window of its own and back: the render thread follows
// (it lets go of the native window before that window goes) and draws in both places.
TEST(Picture, FullScreenAndBackKeepsDrawing) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    MpvPlayer* player = w.player.get();
    ASSERT_TRUE(w.play(media.clip(2)));
    for (int round = 0; round < 2; ++round) {
        player->setDisplaySize(DisplaySize::FullScreen);
        ASSERT_EQ(player->displaySize(), DisplaySize::FullScreen);
        EXPECT_GE(BarsShown(QGuiApplication::primaryScreen()->geometry()), 5u) << round;
        player->setDisplaySize(DisplaySize::Own);
        EXPECT_GE(BarsShown(QRect(player->mapToGlobal(QPoint(0, 0)), QSize(320, 240))), 5u)
            << round;
    }
}

// 720x480 shown at 16:9 is 853 pixels wide: the engine knows that only once the first frame
// is decoded, after the file opened and started playing. The main window follows, at the own
// and at double size.
TEST(Picture, TheMainWindowFitsAPictureWithNonSquarePixelsAtItsShownSize) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    const std::string wide = media.anamorphic(2);
    for (const auto& size : {std::pair{false, 1}, {true, 2}}) {
        // Plain names: a lambda may not capture a structured binding (before C++20's rules).
        const bool double_ = size.first;
        const int scale = size.second;
        MainWindowOnEngine w;
        w.program.Main.Option2.setValue(double_);
        w.player->setFileName(wide);
        EXPECT_TRUE(WaitFor([&] { return TwipsToPixels(w.player->width()) == 853 * scale; }))
            << TwipsToPixels(w.player->width());
        EXPECT_TRUE(WaitFor([&] { return w.program.Main.width() == w.player->width() + 1800; }))
            << scale << ": " << w.program.Main.width() << " for a picture of " << w.player->width();
    }
}

}  // namespace
}  // namespace zuk::test
