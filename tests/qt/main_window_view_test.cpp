// The main window's widgets on Qt's offscreen platform: they show the models and turn the
// user's actions into the models' setters. ZUK_SHOT=<file.png> saves a picture of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "player/main_window.h"
#include "qt/main_window_view.h"
#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"
#include "qt/tab_order.h"
#include "qt/twips.h"

namespace zuk {
namespace {

struct MainView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    MainWindow model;
    QtWindowOps ops;
    QWidget* player = new QWidget;
    MainWindowView view{model, player, ops};
};

TEST_F(MainView, ShowsTheGroupsWithTheirCaptionsOnceVisible) {
    const std::array<Frame*, 5> frames{&model.Frame1, &model.Frame2, &model.Frame3, &model.Frame4,
                                       &model.Frame5};
    const std::array<const char*, 5> captions{"標準(&1)", "ﾌﾙｽｸﾘｰﾝ(&F)", "ﾘｽﾄ再生(&L)", "&Rnd",
                                              "音量(&S)"};
    model.setWidth(7000);
    model.setHeight(5910);
    model.show();
    QApplication::processEvents();
    for (const char* caption : captions) {
        auto* button = test::FindByText<QAbstractButton>(view, QString::fromUtf8(caption));
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_FALSE(button->isVisible()) << caption << " shows while its group is hidden";
    }
    for (Frame* f : frames) f->setVisible(true);
    QApplication::processEvents();
    for (const char* caption : captions)
        EXPECT_TRUE(
            test::FindByText<QAbstractButton>(view, QString::fromUtf8(caption))->isVisible())
            << caption;
    auto* volume = test::FindByText<QLabel>(view, "100%");
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isVisible());
    if (const char* shot = std::getenv("ZUK_SHOT")) view.grab().save(shot);
}

TEST_F(MainView, TabGoesThroughTheGroupsAsTheyRead) {
    model.setWidth(7000);
    model.setHeight(5910);
    model.show();
    for (Frame* f : {&model.Frame1, &model.Frame2, &model.Frame3, &model.Frame4, &model.Frame5})
        f->setVisible(true);
    // As with list play on: the list number box and its buttons take the keyboard then.
    for (Control* c : std::initializer_list<Control*>{&model.Text2, &model.Command4,
                                                      &model.Command5, &model.Check2})
        c->setEnabled(true);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const std::vector<QWidget*> stops = test::TabRound(view);
    EXPECT_TRUE(test::FollowsTheLayout(stops));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QAbstractButton*>()));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QLineEdit*>()));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QSlider*>()));
}

// The window system answers each size the window asks for with a resize, in the order asked;
// with two requests under way (a picture's size arriving while the window was being fitted),
// the first answer comes after the second request. It must not size the model back: only a
// size the window never asked for is the user's.
TEST_F(MainView, AnOvertakenSizeRequestsAnswerLeavesTheModelAlone) {
    model.setWidth(7000);
    model.setHeight(5910);
    model.show();
    QApplication::processEvents();
    const auto answer = [this](QSize size) {
        QResizeEvent event(size, view.size());
        QApplication::sendEvent(&view, &event);
    };
    model.setWidth(8000);
    const QSize first = view.size();
    model.setWidth(9000);
    answer(first);
    EXPECT_EQ(model.width(), 9000);
    QApplication::processEvents();
    EXPECT_EQ(model.width(), 9000);
    // The model's size is the outer one, frame included.
    const QMargins margins = view.windowHandle()->frameMargins();
    const int frame = margins.left() + margins.right();
    EXPECT_EQ(view.width(), TwipsToPixels(9000) - frame);

    answer(QSize(500, 400));  // the user's
    EXPECT_EQ(model.width(), std::lround(PixelsToTwips(500 + frame)));
}

// At a pixel ratio that is no whole number (the scale1.5. run) the window system's answer may
// come back a logical pixel off the size asked: it is the answer still, and the model keeps
// its size; at a whole ratio only the size asked is.
TEST_F(MainView, AnAnswerAPixelOffAtAFractionalRatioLeavesTheModelAlone) {
    model.setWidth(7000);
    model.setHeight(5910);
    model.show();
    QApplication::processEvents();
    model.setWidth(9000);
    const QSize asked = view.size();
    QResizeEvent event(asked - QSize(1, 1), view.size());
    QApplication::sendEvent(&view, &event);
    const qreal ratio = view.devicePixelRatio();
    EXPECT_EQ(model.width() == 9000, ratio != std::floor(ratio)) << "ratio " << ratio;
}

TEST_F(MainView, WidgetsDriveTheModelsAndFollowThem) {
    int clicks = 0;
    model.Check5.onClick = [&] { ++clicks; };
    QCheckBox* random = static_cast<QCheckBox*>(test::FindByText<QAbstractButton>(view, "&Rnd"));
    ASSERT_NE(random, nullptr);
    random->click();
    EXPECT_EQ(model.Check5.value(), 1);
    EXPECT_EQ(clicks, 1);
    model.Check5.setValue(0);  // the model's change shows without feeding back
    EXPECT_FALSE(random->isChecked());
    EXPECT_EQ(clicks, 2);

    auto* twice = static_cast<QRadioButton*>(
        test::FindByText<QAbstractButton>(view, QString::fromUtf8("2倍(&2)")));
    ASSERT_NE(twice, nullptr);
    twice->click();
    EXPECT_TRUE(model.Option2.value());
    EXPECT_FALSE(model.Option1.value());

    model.Slider3.setValue(-1200);
    bool found = false;
    for (QSlider* s : view.findChildren<QSlider*>())
        found = found || (s->minimum() == -2500 && s->value() == -1200);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace zuk
