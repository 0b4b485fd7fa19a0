// The picture in the main window, drawn by the engine through the control's OpenGL surface:
// under a real (or virtual X) display, the test pattern's colours must appear where the
// control says its picture is, at its own size and at double size. The screenshots are kept
// in the build folder (screenshots/) for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

#include "mpv/mpv_player.h"
#include "mpv/transport_bar.h"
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

// The full-screen window, while full screen lasts.
QWidget* FullScreenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isFullScreen()) return w;
    return nullptr;
}

// Whether the picture is drawn live in rect: the test pattern's bars show there in three
// grabs, each different from the one before. Pixels that a picture which stopped drawing left
// behind show bars too, but stand still, or change once as a window paints over them. Each
// grab may wait 10 s: a loaded machine with a software renderer may take seconds to draw at a
// new place or size. The last grab is saved as savedAs when that is named.
bool DrawsAt(QRect rect, const QString& savedAs = {}) {
    rect = rect.intersected(QGuiApplication::primaryScreen()->geometry());
    QImage last;
    const auto changed = [&] {
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
                                .toImage();
        if (shot == last || BarColours(shot, shot.rect()).size() < 5) return false;
        last = shot;
        return true;
    };
    const bool drawn =
        WaitFor(changed, 10000) && WaitFor(changed, 10000) && WaitFor(changed, 10000);
    if (!savedAs.isEmpty()) last.save(savedAs);
    return drawn;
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

    const QString shots = ZUK_BINARY_DIR "/screenshots/";
    QDir().mkpath(shots);
    // The main window's own handling sizes the picture and fits the window around it.
    for (const auto& [option, scale, name] :
         {std::tuple{&program.Main.Option1, 1, "own"}, {&program.Main.Option2, 2, "double"}}) {
        option->setValue(true);
        const int width = 320 * scale;  // a lambda may not capture a structured binding
        EXPECT_TRUE(WaitFor([&] { return TwipsToPixels(player->width()) == width; })) << name;
        const QRect picture(player->mapToGlobal(QPoint(0, 0)), QSize(320 * scale, 240 * scale));
        EXPECT_TRUE(DrawsAt(picture, shots + "main_window_" + name + ".png")) << name;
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
    ASSERT_TRUE(DrawsAt(picture));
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

// Whether a thread of this process has that name.
bool HasThreadNamed(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        if (std::getline(comm, line) && line == name) return true;
    }
    return false;
}

// The picture is drawn on a thread of its own only where Qt says OpenGL may be used so; else
// (drivers Qt knows to break, as ctest's "ui_thread." runs make Mesa's look) on the UI thread.
TEST(Picture, IsDrawnOnAThreadOfItsOwnOnlyWhereQtSaysThatIsSafe) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    ASSERT_TRUE(w.play(media.clip(2)));
    EXPECT_TRUE(DrawsAt(QRect(w.player->mapToGlobal(QPoint(0, 0)), QSize(320, 240))));
    EXPECT_EQ(HasThreadNamed("picture"), QOpenGLContext::supportsThreadedOpenGL());
}

// Whether an OpenGL driver (Mesa's "*_dri.so", the software rasteriser among them) is loaded.
bool HasOpenGlDriver() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("_dri.so") != std::string::npos) return true;
    return false;
}

// Sound needs none of the picture's machinery: while a WAV and an MP3 with a cover picture play,
// no OpenGL driver is loaded and no drawing thread runs. The first video after them is drawn,
// even one named as sound (its picture is known only once the engine has read its tracks).
TEST(Picture, ComesWithTheFirstFileThatHasOne) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    for (const std::string& sound : {media.tone(2), media.song(2)}) {
        ASSERT_TRUE(w.play(sound)) << sound;
        EXPECT_FALSE(HasOpenGlDriver()) << sound;
        EXPECT_FALSE(HasThreadNamed("picture")) << sound;
    }
    const std::string namedAsSound = media.folder() + "clip.mka";
    std::filesystem::copy_file(media.clip(2), namedAsSound);
    ASSERT_TRUE(w.play(namedAsSound));
    EXPECT_TRUE(DrawsAt(QRect(w.player->mapToGlobal(QPoint(0, 0)), QSize(320, 240))));
    EXPECT_TRUE(HasOpenGlDriver());
}

// Full screen moves the picture into a window of its own; leaving it by a picture size moves
// the picture back, its native window kept. Closing the full-screen window (as the window
// manager does when the user closes it) takes that native window with it and ends full
// screen: the render thread lets go of the native window first, and draws into a new one once
// the picture is back in the main window.
TEST(Picture, FullScreenAndBackKeepsDrawing) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    MpvPlayer* player = w.player.get();
    ASSERT_TRUE(w.play(media.clip(2)));
    for (const auto& [close, way] :
         {std::pair{true, "closed"}, {false, "own size"}, {true, "closed again"}}) {
        player->setDisplaySize(DisplaySize::FullScreen);
        QWidget* full = FullScreenWindow();
        ASSERT_NE(full, nullptr) << way;
        EXPECT_TRUE(DrawsAt(QGuiApplication::primaryScreen()->geometry())) << way;
        if (close) {
            // The close event that the window manager's close button sends: full screen ends
            // as by Escape, once its native window went.
            full->windowHandle()->close();
            ASSERT_EQ(full->windowHandle()->handle(), nullptr) << way;
            EXPECT_TRUE(WaitFor([&] { return player->displaySize() == DisplaySize::Own; })) << way;
        } else {
            player->setDisplaySize(DisplaySize::Own);
        }
        EXPECT_TRUE(DrawsAt(QRect(player->mapToGlobal(QPoint(0, 0)), QSize(320, 240)))) << way;
    }
}

// 720x480 shown at 16:9 is 853 pixels wide: the engine knows that only once the first frame
// is decoded, after the file opened and started playing. The main window follows, at the own
// and at double size. Doubled (1706 pixels) it is wider than the room that a screen of 1280
// pixels leaves beside the window's column, and takes that room.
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
        const int room = w.view.screen()->availableGeometry().width() - TwipsToPixels(1800);
        const int width = std::min(853 * scale, room);
        EXPECT_TRUE(WaitFor([&] { return TwipsToPixels(w.player->width()) == width; }))
            << TwipsToPixels(w.player->width());
        EXPECT_TRUE(WaitFor([&] { return w.program.Main.width() == w.player->width() + 1800; }))
            << scale << ": " << w.program.Main.width() << " for a picture of " << w.player->width();
    }
}

// A clip filmed upright on a phone is stored on its side and marked as turned: the engine turns
// the picture as it draws it. The window fits the picture as it is shown, when the file starts
// (at the chosen size) and at the double and own sizes. The control is at least 320 pixels
// wide, so its height tells an upright picture of 180x320 from one on its side.
TEST(Picture, TheMainWindowFitsATurnedPictureAsItIsShown) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    const QString shots = ZUK_BINARY_DIR "/screenshots/";
    QDir().mkpath(shots);
    for (const int rotation : {0, 90, 180, 270}) {
        const bool upright = rotation % 180 != 0;
        const QSize shown = upright ? QSize(180, 320) : QSize(320, 180);
        MainWindowOnEngine w;
        MpvPlayer* player = w.player.get();
        MainWindow& main = w.program.Main;
        const auto fitted = [&](int scale) {
            return TwipsToPixels(player->width()) == std::max(320, shown.width() * scale) &&
                   TwipsToPixels(player->height()) ==
                       shown.height() * scale + TransportBar::kHeight &&
                   main.width() == player->width() + 1800 &&
                   main.height() == std::max(5910.0, player->height() + 800);
        };
        ASSERT_TRUE(w.play(media.rotated(rotation)));
        EXPECT_TRUE(WaitFor([&] { return fitted(1); }))
            << rotation << " at the start: " << player->width() << "x" << player->height();
        // An upright picture is narrower than the control: the engine centres it.
        const int left = (TwipsToPixels(player->width()) - shown.width()) / 2;
        const QRect picture(player->mapToGlobal(QPoint(left, 0)), shown);
        EXPECT_TRUE(DrawsAt(picture, shots + "turned_" + QString::number(rotation) + ".png"))
            << rotation;
        main.Option2.setValue(true);
        EXPECT_TRUE(WaitFor([&] { return fitted(2); }))
            << rotation << " at double size: " << player->width() << "x" << player->height();
        main.Option1.setValue(true);
        EXPECT_TRUE(WaitFor([&] { return fitted(1); }))
            << rotation << " at own size: " << player->width() << "x" << player->height();
    }
}

// A picture larger than the screen is shown smaller, its aspect kept, so that the window
// around it fits in the screen's available area at the own and at the double size, and reaches
// past neither its right nor its bottom edge. (Its top left corner is where the test put it.)
TEST(Picture, AWindowAroundAPictureLargerThanTheScreenStaysOnIt) {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display";
    Media media;
    MainWindowOnEngine w;
    MpvPlayer* player = w.player.get();
    MainWindow& main = w.program.Main;
    const QRect area = w.view.screen()->availableGeometry();
    ASSERT_LT(area.width(), 4096);
    const auto onScreen = [&] {
        const QSize picture(TwipsToPixels(player->width()),
                            TwipsToPixels(player->height()) - TransportBar::kHeight);
        const QRect frame = w.view.frameGeometry();
        return main.width() == player->width() + 1800 && frame.width() <= area.width() &&
               frame.height() <= area.height() && frame.right() <= area.right() &&
               frame.bottom() <= area.bottom() &&
               std::abs(picture.width() * 2160 - picture.height() * 4096) <= 4096;
    };
    ASSERT_TRUE(w.play(media.large(2)));
    for (auto* option : {&main.Option2, &main.Option1}) {
        option->setValue(true);
        EXPECT_TRUE(WaitFor(onScreen))
            << "window at " << w.view.frameGeometry().x() << "," << w.view.frameGeometry().y()
            << " " << w.view.frameGeometry().width() << "x" << w.view.frameGeometry().height()
            << " on " << area.width() << "x" << area.height() << ", player "
            << TwipsToPixels(player->width()) << "x" << TwipsToPixels(player->height());
    }
}

}  // namespace
}  // namespace zuk::test
