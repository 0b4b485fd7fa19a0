#include "qt/about_window_view.h"

#include <QFrame>
#include <QLabel>

#include "about/about_window.h"
#include "qt/placement.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"

namespace zuk {
namespace {

QLabel* Link(QWidget* parent, Label& model, TwipsRect r) {
    auto* label = Place<QLabel>(parent, model, r);
    label->setStyleSheet("color: blue; text-decoration: underline;");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

HelpWindowView::HelpWindowView(HelpWindow& model, QtWindowOps& windowOps)
    : ModelWindow(model), help_(model) {
    windowOps.registerWindow(model, this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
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
    Place<QLabel>(client, model.Label5, {1140, 2160, 700, 300});
    Link(client, model.Label4, {1860, 2160, 3300, 300});
}

void HelpWindowView::mousePressEvent(QMouseEvent* event) {
    ModelWindow::mousePressEvent(event);
    run(help_.onSurfaceClick);
}

}  // namespace zuk
