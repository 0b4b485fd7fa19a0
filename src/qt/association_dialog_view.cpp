#include "qt/association_dialog_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "assoc/association_dialog.h"
#include "qt/bindings.h"
#include "qt/placement.h"

namespace zuk {
namespace {

// Places in twips, inside the window's client area.
constexpr int kToggleWidth = 735, kToggleHeight = 375, kTogglesPerRow = 7;
constexpr int kToggleLeft = 120, kToggleTop = 270, kToggleStepX = 810, kToggleStepY = 405;
constexpr int kButtonTop = 1680, kButtonWidth = 1215, kButtonHeight = 330;

QPushButton* AddButton(QWidget* parent, Button& model, int left) {
    auto* button = new QPushButton(parent);
    button->setGeometry(ToPixels({left, kButtonTop, kButtonWidth, kButtonHeight}));
    Bind(button, model);
    return button;
}

}  // namespace

Form1View::Form1View(Form1& model) : model_(model) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The captions were laid out for a 9-point dialog font; larger ones clip the frame's text.
    QFont small = font();
    small.setPointSize(9);
    setFont(small);

    auto* frame = new QGroupBox(this);
    frame->setGeometry(ToPixels({60, 60, 5850, 1560}));
    Bind(frame, model.Frame1);
    for (int i = 0; i < static_cast<int>(model.toggles.size()); ++i) {
        auto* toggle = new QPushButton(frame);
        toggle->setGeometry(ToPixels({kToggleLeft + (i % kTogglesPerRow) * kToggleStepX,
                                      kToggleTop + (i / kTogglesPerRow) * kToggleStepY,
                                      kToggleWidth, kToggleHeight}));
        // Enter on a toggle presses "設定", not the toggle, as with check boxes.
        toggle->setAutoDefault(false);
        toggle->installEventFilter(this);
        Bind(toggle, *model.toggles[static_cast<std::size_t>(i)]);
    }
    apply_ = AddButton(this, model.Command1, 3420);
    apply_->setDefault(true);
    AddButton(this, model.Command2, 4740);

    applyModel();
    Keep(this, model_.observe([this] { applyModel(); }));
}

void Form1View::applyModel() {
    setWindowTitle(ToQt(model_.caption()));
    if (model_.closed()) {
        if (isVisible()) close();
    } else if (isVisible() != model_.visible()) {
        setVisible(model_.visible());
    }
}

void Form1View::placeOnScreen() {
    const QSize outer(TwipsToPixels(model_.width()), TwipsToPixels(model_.height()));
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setFixedSize((outer - frameExtra).expandedTo(QSize(1, 1)));
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form1View::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOnScreen();
    // The window manager's frame is known only once the window is on screen.
    QTimer::singleShot(0, this, [this] { placeOnScreen(); });
}

bool Form1View::eventFilter(QObject* watched, QEvent* event) {
    // GNOME's and XFCE's platform themes make Return and Enter press the focused button, even
    // one that is not the dialog's default, so the toggle would take the key: it applies here,
    // as in every other style.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            apply_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form1View::reject() {
    model_.Command2.click();
}

void Form1View::closeEvent(QCloseEvent* event) {
    if (model_.closed() || model_.requestClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace zuk

#include "moc_association_dialog_view.cpp"  // NOLINT(bugprone-suspicious-include)
