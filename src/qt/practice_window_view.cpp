#include "qt/practice_window_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWheelEvent>
#include <tuple>

#include "practice/practice_window.h"
#include "qt/kept_sections_view.h"
#include "qt/placement.h"
#include "qt/qt_platform.h"
#include "remote/remote_window.h"

namespace zuk {
namespace {

// Hundredths of a second a key or a wheel notch moves a bound by: 0.01 s, 0.1 s with Shift,
// 1 s with Ctrl.
int StepOf(Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) return 100;
    if (modifiers & Qt::ShiftModifier) return 10;
    return 1;
}

// Up and Down, and the mouse wheel over the box, nudge its bound; every other key and the
// wheel elsewhere act as before.
class NudgeBound : public QObject {
  public:
    NudgeBound(QLineEdit* box, PracticeWindow& model, PracticeWindow::Bound bound)
        : QObject(box), model_(model), bound_(bound) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
            const int sign = key->key() == Qt::Key_Up ? 1 : -1;
            model_.nudge(bound_, sign * StepOf(key->modifiers()));
            return true;
        }
        if (e->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(e);
            // Some systems turn a wheel with Shift held into a sideways one.
            const QPoint angle = wheel->angleDelta();
            const int delta = angle.y() != 0 ? angle.y() : angle.x();
            if (delta == 0) return true;
            model_.nudge(bound_, (delta > 0 ? 1 : -1) * StepOf(wheel->modifiers()));
            return true;
        }
        return false;
    }

  private:
    PracticeWindow& model_;
    PracticeWindow::Bound bound_;
};

}  // namespace

PracticeWindowView::PracticeWindowView(PracticeWindow& model, RemoteWindow& remote,
                                       QtWindowOps& windowOps)
    : ModelWindow(model) {
    windowOps.registerWindow(model, this);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* bounds = Place<QGroupBox>(client, model.Bounds, {60, 0, 3660, 1140});
    Place<QLabel>(bounds, model.StartLabel, {120, 300, 600, 285});
    QLineEdit* start = PlaceNumberBox(bounds, remote.Text1, {720, 300, 1050, 285});
    start->setAccessibleName(QStringLiteral("区間の始め(秒)"));
    new NudgeBound(start, model, PracticeWindow::Bound::Start);
    Place<QLabel>(bounds, model.EndLabel, {1890, 300, 600, 285});
    QLineEdit* end = PlaceNumberBox(bounds, remote.Text2, {2490, 300, 1050, 285});
    end->setAccessibleName(QStringLiteral("区間の終わり(秒)"));
    new NudgeBound(end, model, PracticeWindow::Bound::End);
    Place<QPushButton>(bounds, model.TakeStart, {120, 690, 1140, 330})->setAutoDefault(false);
    Place<QPushButton>(bounds, model.TakeEnd, {1290, 690, 1140, 330})->setAutoDefault(false);
    Place<QPushButton>(bounds, model.Clear, {2460, 690, 1080, 330})->setAutoDefault(false);

    auto* passes = Place<QGroupBox>(client, model.Passes, {60, 1200, 3660, 1080});
    Place<QLabel>(passes, model.CountLabel, {120, 300, 600, 285});
    PlaceNumberBox(passes, model.Count, {720, 300, 600, 285})
        ->setAccessibleName(QStringLiteral("繰り返す回数(空欄は無限)"));
    Place<QLabel>(passes, model.Pass, {1410, 300, 900, 285})
        ->setAccessibleName(QStringLiteral("今の回"));
    Place<QLabel>(passes, model.RestLabel, {120, 690, 600, 285});
    PlaceNumberBox(passes, model.Rest, {720, 690, 600, 285})
        ->setAccessibleName(QStringLiteral("回の間の休み(秒)"));

    auto* trainer = Place<QGroupBox>(client, model.Trainer, {60, 2340, 3660, 960});
    Place<QCheckBox>(trainer, model.TrainerOn, {120, 270, 3300, 270});
    const std::tuple<Label*, TextBox*, const char*> speeds[] = {
        {&model.FirstLabel, &model.FirstSpeed, "最初の速さ(倍)"},
        {&model.StepLabel, &model.SpeedStep, "1回ごとの増分(倍)"},
        {&model.TopLabel, &model.TopSpeed, "最高の速さ(倍)"}};
    int left = 120;
    for (const auto& [label, box, name] : speeds) {
        Place<QLabel>(trainer, *label, {left, 600, 480, 285});
        PlaceNumberBox(trainer, *box, {left + 480, 600, 540, 285})
            ->setAccessibleName(QString::fromUtf8(name));
        left += 1170;
    }

    PlaceKeptSections(client, model.Kept, {3780, 0, 3300, 5160});
    auto* lines = Place<QGroupBox>(client, model.Lines, {60, 3360, 3660, 1800});
    Place<QPushButton>(lines, model.PreviousLine, {120, 300, 1680, 330})->setAutoDefault(false);
    Place<QPushButton>(lines, model.NextLine, {1860, 300, 1680, 330})->setAutoDefault(false);
    Place<QPushButton>(lines, model.TakeLine, {120, 690, 3420, 330})->setAutoDefault(false);
    Place<QCheckBox>(lines, model.RestAsLong, {120, 1080, 3420, 270});
    Place<QLabel>(lines, model.LineText, {120, 1410, 3420, 285})
        ->setAccessibleName(QStringLiteral("区間にした字幕の行"));
}

void AddSectionKeys(QWidget* window, PracticeWindow& practice) {
    const std::pair<const char*, Button*> keys[] = {{"[", &practice.TakeStart},
                                                    {"]", &practice.TakeEnd},
                                                    {"\\", &practice.Clear},
                                                    {"Ctrl+Left", &practice.PreviousLine},
                                                    {"Ctrl+Right", &practice.NextLine},
                                                    {";", &practice.TakeLine}};
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.first)), window);
        Button* button = key.second;
        QObject::connect(shortcut, &QShortcut::activated, window, [button] { button->click(); });
    }
}

}  // namespace zuk
