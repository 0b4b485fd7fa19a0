#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "practice/practice_window.h"
#include "qt/offscreen_app.h"
#include "qt/practice_window_view.h"
#include "qt/qt_platform.h"
#include "remote/remote_window.h"

namespace zuk {
namespace {

struct PracticeView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    PracticeWindow model;
    RemoteWindow remote;
    QtWindowOps ops;
    PracticeWindowView view{model, remote, ops};
};

// The section keys of a window reach the practice window's buttons, except while a text box
// of that window has the focus: there they are typed.
TEST_F(PracticeView, SectionKeysClickUnlessATextBoxHasTheFocus) {
    std::string clicked;
    model.TakeStart.onClick = [&] { clicked += '['; };
    model.TakeEnd.onClick = [&] { clicked += ']'; };
    model.Clear.onClick = [&] { clicked += '\\'; };
    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* box = new QLineEdit(client);
    auto* other = new QWidget(client);
    other->setFocusPolicy(Qt::StrongFocus);
    AddSectionKeys(&window, model);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    for (const Qt::Key key : {Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_Backslash})
        QTest::keyClick(other, key);
    EXPECT_EQ(clicked, "[]\\");

    box->setFocus();
    QTest::keyClicks(box, "[]\\");
    EXPECT_EQ(clicked, "[]\\");
    EXPECT_EQ(box->text(), "[]\\");
}

}  // namespace
}  // namespace zuk
