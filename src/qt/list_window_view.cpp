#include "qt/list_window_view.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <utility>

#include "playlist/list_window.h"
#include "qt/bindings.h"
#include "qt/list_box_view.h"
#include "qt/qt_platform.h"

namespace zuk {

ListWindowView::ListWindowView(ListWindow& model, QtWindowOps& windowOps) : ModelWindow(model) {
    windowOps.registerWindow(model, this);
    for (MenuItem* menu : model.menuBar)
        if (QMenu* qmenu = AddTopMenu(menuBar(), *menu)) menus_[menu] = qmenu;
    Keep(this, model.observePopups([this](MenuItem& menu) {
        if (const auto it = menus_.find(&menu); it != menus_.end())
            it->second->popup(QCursor::pos());
    }));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    (new ListBoxView(model.List1, client))->setAccessibleName(QStringLiteral("再生リスト"));
    buildBar(model, client);

    // Shortcuts come before the focused control, as the window's key handling must.
    auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    connect(deleteKey, &QShortcut::activated, this, [&model] { model.deleteKey(); });
    acceptFileDrops();
}

void ListWindowView::buildBar(ListWindow& model, QWidget* client) {
    auto* frame = new QGroupBox(client);
    Bind(frame, model.Frame1);
    for (Button* b : {&model.Command1, &model.Command2, &model.Command3, &model.Command4}) {
        auto* button = new QPushButton(frame);
        Bind(button, *b);
        BindMouseDown(button, *b);
        // The caption's access key is the menu bar's, which opens the same menu.
        button->setShortcut(QKeySequence());
    }
    // The transport buttons show symbols: screen readers get what they do.
    const std::pair<Button*, QString> transport[] = {{&model.Command5, QStringLiteral("再生")},
                                                     {&model.Command6, QStringLiteral("一時停止")},
                                                     {&model.Command7, QStringLiteral("停止")}};
    for (const auto& [b, name] : transport) {
        auto* button = new QPushButton(frame);
        Bind(button, *b);
        button->setAccessibleName(name);
    }
    auto* seek = new QSlider(Qt::Horizontal, frame);
    Bind(seek, model.Slider1);
    seek->setAccessibleName(QStringLiteral("再生位置"));
    auto* time = new QLabel(frame);
    time->setAlignment(Qt::AlignCenter);
    Bind(time, model.Label1);
}

}  // namespace zuk
