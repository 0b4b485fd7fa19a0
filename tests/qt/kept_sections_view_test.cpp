#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "practice/practice_window.h"
#include "qt/offscreen_app.h"
#include "qt/practice_window_view.h"
#include "qt/qt_platform.h"
#include "remote/remote_window.h"

namespace zuk {
namespace {

struct KeptSectionsView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    PracticeWindow model;
    RemoteWindow remote;
    QtWindowOps ops;
    PracticeWindowView view{model, remote, ops};
    KeptSectionsFrame& kept = model.Kept;
    QListWidget* list = view.findChild<QListWidget*>();
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
};

// The list shows the model's names and its current entry; the keys move the current entry, and
// only Enter (or a double click) picks it. The frame's controls lie inside the window.
TEST_F(KeptSectionsView, ListFollowsTheModelAndEnterPicks) {
    ASSERT_NE(list, nullptr);
    std::vector<int> picked;
    kept.List.onDoubleClick = [&] { picked.push_back(kept.List.currentIndex()); };
    kept.List.addMany({"2.00 - 4.00", "挨拶"});
    kept.List.setCurrentIndex(1);
    EXPECT_EQ(names(), (QStringList{"2.00 - 4.00", "挨拶"}));
    EXPECT_EQ(list->currentRow(), 1);

    model.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The frame's access key leads to the list.
    QTest::keyClick(&view, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(kept.List.currentIndex(), 0);
    EXPECT_TRUE(picked.empty());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(picked, std::vector<int>{0});

    kept.List.remove(0);
    EXPECT_EQ(names(), QStringList{"挨拶"});
    kept.Routine.setEnabled(false);
    for (QCheckBox* box : view.findChildren<QCheckBox*>())
        EXPECT_EQ(box->isEnabled(), box->text() != "通し練習(&R)") << box->text().toStdString();
    const QRect client = view.centralWidget()->rect();
    for (QGroupBox* box : view.centralWidget()->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(client.contains(box->geometry())) << box->title().toStdString();
        for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(box->rect().contains(w->geometry())) << w->accessibleName().toStdString();
        }
    }
}

}  // namespace
}  // namespace zuk
