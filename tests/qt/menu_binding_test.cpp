// A menu item's Ctrl shortcut: it refreshes the item as dropping its menu down does, before it
// acts, and acts wherever the focus is in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "controls/menu_item.h"
#include "qt/bindings.h"
#include "qt/offscreen_app.h"

namespace zuk {
namespace {

TEST(MenuShortcut, RefreshesTheItemBeforeItActs) {
    test::OffscreenApp();
    MenuItem top{"mnuSet", "設定(&S)"};
    MenuItem item{"mnuSetBindra", "関連付けの設定(&K)", 'K'};
    top.items() = {&item};
    bool present = true;  // whether the program the item starts is there
    top.onOpen = [&] { item.setEnabled(present); };
    int starts = 0;
    item.onClick = [&] { ++starts; };
    item.setEnabled(false);  // as the menu last showed it

    QMainWindow window;
    AddTopMenu(window.menuBar(), top);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);
    present = false;
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(item.enabled());
}

// A menu opened with its access key and closed with Escape leaves the keyboard focus on the
// menu bar, and in a window with no other control nothing takes it back. The Ctrl keys act
// then too, once: a second shortcut on the same keys would make both ambiguous to Qt, which
// then runs neither. The menu shows the keys beside the item.
TEST(MenuShortcut, ActsAfterAMenuWasClosedWithEscape) {
    test::OffscreenApp();
    MenuItem top{"mnuFile", "ﾌｧｲﾙ(&F)"};
    MenuItem item{"mnuFileListshow", "ﾘｽﾄを表示(&L)", 'L', true};
    top.items() = {&item};
    int clicks = 0;
    item.onClick = [&] { ++clicks; };

    QMainWindow window;
    QMenu* menu = AddTopMenu(window.menuBar(), top);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
    QTest::keyClick(window.menuBar(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menu->actions().at(0)->text().toStdString(), "ﾘｽﾄを表示(&L)\tCtrl+L");
}

}  // namespace
}  // namespace zuk
