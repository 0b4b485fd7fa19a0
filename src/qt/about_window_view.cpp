#include "qt/about_window_view.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "about/about_window.h"
#include "qt/placement.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"

namespace zuk {
namespace {

// A label that keeps its mouse presses: the window under it closes on a press.
QLabel* KeepPresses(QLabel* label) {
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

// A link, which Tab reaches too: the keys open it, and a dotted frame shows it has the focus
// (the transparent frame keeps the text in place).
QLabel* Link(QWidget* parent, Label& model, TwipsRect r) {
    auto* label = KeepPresses(Place<QLabel>(parent, model, r));
    BindKeyClicks(label, model);
    label->setStyleSheet(
        "QLabel { color: blue; text-decoration: underline; border: 1px solid transparent; }"
        "QLabel:focus { border: 1px dotted blue; }");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

HelpWindowView::HelpWindowView(HelpWindow& model, QtWindowOps& windowOps)
    : ModelWindow(model), help_(model) {
    windowOps.registerWindow(model, this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fixSize();
    centreWhenFirstShown();
    auto* client = new QWidget(this);
    setCentralWidget(client);

    auto* picture = Place<QLabel>(client, model.Picture1, {240, 240, 720, 720});
    picture->setPixmap(ProgramIcon().pixmap(picture->size()));
    auto* name = Place<QLabel>(client, model.Label1, {1140, 240, 4020, 600});
    QFont big = name->font();
    big.setPointSize(18);
    big.setBold(true);
    name->setFont(big);
    name->setStyleSheet("color: red;");
    auto* rule = new QFrame(client);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(ToPixels({1140, 900, 4020, 30}));
    Place<QLabel>(client, model.Label2, {1140, 1020, 4020, 600});
    Link(client, model.Label3, {1140, 1740, 4020, 300});
    KeepPresses(Place<QLabel>(client, model.Label5, {1140, 2160, 700, 300}));
    Link(client, model.Label4, {1860, 2160, 3300, 300});
}

void HelpWindowView::mousePressEvent(QMouseEvent* event) {
    ModelWindow::mousePressEvent(event);
    run(help_.onSurfaceClick);
}

// Escape, the keyboard's way out of a box, does what a click on the surface does.
void HelpWindowView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return ModelWindow::keyPressEvent(event);
    run(help_.onSurfaceClick);
}

}  // namespace zuk
