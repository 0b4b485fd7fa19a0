// Number boxes filter only the text that would enter them, from every route: typed keys,
// pastes and an input method's committed text. Tab, the clipboard shortcuts and deleting keep
// working.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "controls/text_box.h"
#include "qt/bindings.h"
#include "qt/offscreen_app.h"

namespace zuk {
namespace {

bool Digit(char32_t key) {
    return (key >= U'0' && key <= U'9') || key == U'\b';
}

struct NumberBox : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    TextBox model{"12"};
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);

    void SetUp() override {
        model.keyFilter = Digit;
        Bind(box, model);
        next->move(0, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->setCursorPosition(1);
    }
    void expectText(const char* text) const {
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(model.text(), text);
    }
};

TEST_F(NumberBox, TypedLettersStayOutDigitsAndBackspaceGoIn) {
    QTest::keyClicks(box, "a3b");
    expectText("132");
    QTest::keyClick(box, Qt::Key_Backspace);
    expectText("12");
}

TEST_F(NumberBox, TabMovesOn) {
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(NumberBox, PastesAndAnInputMethodPutInOnlyWhatTheFilterTakes) {
    QGuiApplication::clipboard()->setText("x4y");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // the paste shortcut
    expectText("142");
    box->paste();  // the context menu's and the middle button's paste
    expectText("1442");
    QInputMethodEvent composing(QString::fromUtf8("あ"), {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("いち5"));
    QApplication::sendEvent(box, &commit);
    expectText("14452");
    EXPECT_EQ(box->cursorPosition(), 4);
}

TEST_F(NumberBox, CopyAndDeletingKeepWorking) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "12");
    // A box that takes no typed character at all still gives up its text to Delete.
    model.keyFilter = [](char32_t) { return false; };
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Delete);
    expectText("2");
}

}  // namespace
}  // namespace zuk
