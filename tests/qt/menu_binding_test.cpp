// A menu item's Ctrl shortcut refreshes the item as dropping its menu down does, before it acts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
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

}  // namespace
}  // namespace zuk
