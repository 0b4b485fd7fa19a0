#include "qt/practice_window_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "practice/practice_window.h"
#include "qt/placement.h"
#include "qt/qt_platform.h"
#include "remote/remote_window.h"

namespace zuk {

PracticeWindowView::PracticeWindowView(PracticeWindow& model, RemoteWindow& remote,
                                       QtWindowOps& windowOps)
    : ModelWindow(model) {
    windowOps.registerWindow(model, this);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* bounds = Place<QGroupBox>(client, model.Bounds, {60, 0, 3660, 1140});
    Place<QLabel>(bounds, model.StartLabel, {120, 300, 600, 285});
    PlaceNumberBox(bounds, remote.Text1, {720, 300, 1050, 285})
        ->setAccessibleName(QStringLiteral("区間の始め(秒)"));
    Place<QLabel>(bounds, model.EndLabel, {1890, 300, 600, 285});
    PlaceNumberBox(bounds, remote.Text2, {2490, 300, 1050, 285})
        ->setAccessibleName(QStringLiteral("区間の終わり(秒)"));
    Place<QPushButton>(bounds, model.TakeStart, {120, 690, 1140, 330})->setAutoDefault(false);
    Place<QPushButton>(bounds, model.TakeEnd, {1290, 690, 1140, 330})->setAutoDefault(false);
    Place<QPushButton>(bounds, model.Clear, {2460, 690, 1080, 330})->setAutoDefault(false);
}

void AddSectionKeys(QWidget* window, PracticeWindow& practice) {
    const std::pair<const char*, Button*> keys[] = {
        {"[", &practice.TakeStart}, {"]", &practice.TakeEnd}, {"\\", &practice.Clear}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), window);
        QObject::connect(shortcut, &QShortcut::activated, window, [button] { button->click(); });
    }
}

}  // namespace zuk
