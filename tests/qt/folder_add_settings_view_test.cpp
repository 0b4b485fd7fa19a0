#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <algorithm>

#include "playlist/folder_add_settings_window.h"
#include "qt/folder_add_settings_view.h"
#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"
#include "qt/tab_order.h"

namespace zuk {
namespace {

struct FoldaSetView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    FoldaSetWindow model;
    QtWindowOps ops;
    FoldaSetWindowView view{model, ops};
};

TEST_F(FoldaSetView, EnterInTheTextBoxGoesToTheModel) {
    int enters = 0;
    model.Text1.onEnter = [&] { ++enters; };
    model.List1.addMany({"wav", "mp3"});
    model.show();
    app.processEvents();
    auto* text = view.findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text, "ogg");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(model.Text1.text(), "ogg");
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(model.visible());  // Enter does not close the window
    if (const char* shot = std::getenv("ZUK_SHOT_FOLDASET")) view.grab().save(shot);
}

// A click in the extension box places the cursor where it lands, so one letter of an
// extension can be mended; the number boxes of the other windows select their whole text.
TEST_F(FoldaSetView, AClickInTheTextBoxPlacesTheCursor) {
    model.show();
    app.processEvents();
    auto* text = view.findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    model.Text1.setText("mpeg");
    app.processEvents();
    QPoint between{0, text->height() / 2};  // the first point that puts the cursor after "mp"
    while (between.x() < text->width() && text->cursorPositionAt(between) != 2) ++between.rx();
    QTest::mouseClick(text, Qt::LeftButton, {}, between);
    app.processEvents();  // a select-all would be queued behind the click
    EXPECT_FALSE(text->hasSelectedText()) << text->selectedText().toStdString();
    EXPECT_EQ(text->cursorPosition(), 2);
}

// Twips are logical pixels at 96 to the inch on any screen: 4815 x 3735 twips are 321 x 249
// logical pixels (no frame here) whatever the device pixels under them (the scale1.5. run).
TEST_F(FoldaSetView, ItsSizeInTwipsIsLogicalPixels) {
    model.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.size(), QSize(321, 249));
}

TEST_F(FoldaSetView, TabReachesTheBoxTheButtonsAndTheListAsTheyRead) {
    model.List1.addMany({"wav", "mp3"});
    model.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const std::vector<QWidget*> stops = test::TabRound(view);
    EXPECT_TRUE(test::FollowsTheLayout(stops));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QAbstractButton*>()));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QLineEdit*>()));
    EXPECT_TRUE(test::ReachesAll(stops, view.findChildren<QListView*>()));
}

}  // namespace
}  // namespace zuk
