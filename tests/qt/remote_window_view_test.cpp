#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"
#include "qt/remote_window_view.h"
#include "qt/tab_order.h"
#include "remote/remote_window.h"

namespace zuk {
namespace {

struct RemoteView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    RemoteWindow model;
    QtWindowOps ops;
    RemoteWindowView view{model, ops};
};

TEST_F(RemoteView, CtrlPressGoesToTheModelAndNeverClicks) {
    int clicks = 0;
    std::vector<bool> presses;  // Ctrl held at each press
    model.Command1[1].onClick = [&] { ++clicks; };
    model.Command1[1].onMouseDown = [&](KeyModifiers m) {
        presses.push_back(m.onlyCtrl());
        return m.onlyCtrl();
    };
    model.show();
    app.processEvents();
    auto* ten = test::FindByText<QPushButton>(view, "10");
    ASSERT_NE(ten, nullptr);
    QTest::mouseClick(ten, Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(ten, Qt::LeftButton);
    QTest::mouseClick(ten, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(presses, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(clicks, 2);
    if (const char* shot = std::getenv("ZUK_SHOT_REMOTE")) view.grab().save(shot);
}

TEST_F(RemoteView, AClickInABoundSelectsItsWholeNumber) {
    model.show();
    app.processEvents();
    const QList<QLineEdit*> bounds = view.findChildren<QLineEdit*>();
    ASSERT_EQ(bounds.size(), 2);
    for (QLineEdit* bound : bounds) {
        bound->setText("12.50");
        QTest::mouseClick(bound, Qt::LeftButton, {},
                          QPoint(bound->width() / 2, bound->height() / 2));
        app.processEvents();  // the select-all runs after the click has placed the cursor
        EXPECT_EQ(bound->selectedText(), "12.50");
    }
}

TEST_F(RemoteView, TabReachesEverySkipAndBoundAsTheyRead) {
    model.show();
    app.processEvents();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const std::vector<QWidget*> stops = test::TabRound(view);
    EXPECT_TRUE(test::FollowsTheLayout(stops));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QPushButton*>()));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QLineEdit*>()));
}

}  // namespace
}  // namespace zuk
