#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "controls/slider.h"
#include "practice/practice_window.h"
#include "qt/bindings.h"
#include "qt/offscreen_app.h"
#include "qt/practice_window_view.h"
#include "qt/qt_platform.h"
#include "qt/slider_marks.h"
#include "remote/remote_window.h"

namespace zuk {
namespace {

struct PracticeView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    PracticeWindow model;
    RemoteWindow remote;
    QtWindowOps ops;
    PracticeWindowView view{model, remote, ops};
    QLineEdit* Box(const QString& name) {
        for (QLineEdit* box : view.findChildren<QLineEdit*>())
            if (box->accessibleName() == name) return box;
        return nullptr;
    }
};

// A main window with the section keys, a text box and another control that takes the focus,
// shown and active.
struct KeysWindow {
    explicit KeysWindow(PracticeWindow& model) {
        window.setCentralWidget(client);
        other->setFocusPolicy(Qt::StrongFocus);
        AddSectionKeys(&window, model);
        window.show();
        window.activateWindow();
    }
    QMainWindow window;
    QWidget* client = new QWidget(&window);
    QLineEdit* box = new QLineEdit(client);
    QWidget* other = new QWidget(client);
};

// The section keys of a window reach the practice window's buttons, except while a text box
// of that window has the focus: there they are typed.
TEST_F(PracticeView, SectionKeysClickUnlessATextBoxHasTheFocus) {
    std::string clicked;
    model.TakeStart.onClick = [&] { clicked += '['; };
    model.TakeEnd.onClick = [&] { clicked += ']'; };
    model.Clear.onClick = [&] { clicked += '\\'; };
    KeysWindow keys(model);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&keys.window));

    keys.other->setFocus();
    for (const Qt::Key key : {Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_Backslash})
        QTest::keyClick(keys.other, key);
    EXPECT_EQ(clicked, "[]\\");

    keys.box->setFocus();
    QTest::keyClicks(keys.box, "[]\\");
    EXPECT_EQ(clicked, "[]\\");
    EXPECT_EQ(keys.box->text(), "[]\\");
}

// The subtitle lines' keys as well; in a text box Ctrl+Left and Ctrl+Right move by words.
TEST_F(PracticeView, SubtitleLineKeysClickUnlessATextBoxHasTheFocus) {
    std::string clicked;
    model.PreviousLine.onClick = [&] { clicked += '<'; };
    model.NextLine.onClick = [&] { clicked += '>'; };
    model.TakeLine.onClick = [&] { clicked += ';'; };
    KeysWindow keys(model);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&keys.window));

    keys.other->setFocus();
    QTest::keyClick(keys.other, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(keys.other, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(keys.other, Qt::Key_Semicolon);
    EXPECT_EQ(clicked, "><;");

    keys.box->setFocus();
    QTest::keyClicks(keys.box, "ab cd");
    QTest::keyClick(keys.box, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(keys.box->cursorPosition(), 3);
    QTest::keyClick(keys.box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(keys.box->cursorPosition(), 5);
    QTest::keyClick(keys.box, Qt::Key_Semicolon);
    EXPECT_EQ(clicked, "><;");
    EXPECT_EQ(keys.box->text(), "ab cd;");
}

// Up and Down nudge the bound of the box with the focus, by 0.01 s, 0.1 s with Shift and 1 s
// with Ctrl; so does the wheel over a box. Digits are still typed.
TEST_F(PracticeView, KeysAndWheelNudgeTheBounds) {
    std::vector<std::pair<PracticeWindow::Bound, int>> nudges;
    model.onNudge = [&](PracticeWindow::Bound b, int hundredths) {
        nudges.emplace_back(b, hundredths);
    };
    model.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QLineEdit* start = Box("区間の始め(秒)");
    QLineEdit* end = Box("区間の終わり(秒)");
    ASSERT_TRUE(start && end);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Up);
    QTest::keyClick(start, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(start, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(start, Qt::Key_5);
    const QPoint middle(end->width() / 2, end->height() / 2);
    for (const auto& [delta, modifiers] :
         {std::pair{120, Qt::KeyboardModifiers()},
          std::pair{-120, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QWheelEvent wheel(middle, end->mapToGlobal(middle), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(end, &wheel);
    }
    using B = PracticeWindow::Bound;
    EXPECT_EQ(nudges,
              (std::vector<std::pair<B, int>>{
                  {B::Start, 1}, {B::Start, -10}, {B::Start, 100}, {B::End, 1}, {B::End, -100}}));
    EXPECT_EQ(remote.Text1.text(), "05");
}

// A slider's marks are drawn where its handle stands at that value, and follow the model.
TEST_F(PracticeView, SliderMarksAreDrawnAtTheirValues) {
    Slider seek{{0, 100, 1, 5, 1}, 0};
    QWidget window;
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(0, 0, 400, 30);
    Bind(slider, seek);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(slider->findChild<SliderMarks*>(), nullptr);  // no marks, no layer
    // The red columns in the slider's own (logical) pixels: the grab is in device pixels.
    const auto redColumns = [slider] {
        const QImage image = slider->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, static_cast<int>(ratio));
            if (c.red() > 180 && c.green() < 90) columns.push_back(static_cast<int>(x / ratio));
        }
        return columns;
    };
    const auto near = [](const std::vector<int>& columns, int x) {
        return std::any_of(columns.begin(), columns.end(),
                           [x](int c) { return std::abs(c - x) <= 1; });
    };
    seek.setMarks({25, 80.5});
    auto* marks = slider->findChild<SliderMarks*>();
    ASSERT_NE(marks, nullptr);
    std::vector<int> red = redColumns();
    EXPECT_TRUE(near(red, marks->xOf(25)));
    EXPECT_TRUE(near(red, marks->xOf(80.5)));
    EXPECT_LT(marks->xOf(25), marks->xOf(80.5));
    seek.setMarks({});
    EXPECT_TRUE(redColumns().empty());
}

}  // namespace
}  // namespace zuk
