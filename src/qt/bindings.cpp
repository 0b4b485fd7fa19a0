#include "qt/bindings.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/menu_item.h"
#include "controls/option_button.h"
#include "controls/slider.h"
#include "controls/text_box.h"
#include "qt/twips.h"

namespace zuk {
namespace {

// Runs fn on the given event type of a widget (clicks on labels, typed characters).
class EventHook : public QObject {
  public:
    EventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> fn)
        : QObject(target), type_(type), fn_(std::move(fn)) {
        target->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == type_ && fn_(e); }

  private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> fn_;
};

template <class Widget, class Model, class Apply>
void Mirror(Widget* w, Model& m, Apply apply) {
    auto update = [w, &m, apply] {
        const QSignalBlocker block(w);
        apply(w, m);
    };
    update();
    Keep(w, m.observe(update));
}

void MirrorCaption(QWidget* w, Control& c, void (*setText)(QWidget*, const QString&)) {
    Mirror(w, c, [setText](QWidget* widget, Control& m) { setText(widget, ToQt(m.caption())); });
}

// Whether a key press puts its text into a text box (a character or Backspace): navigation,
// Tab, Enter, Escape and shortcuts with Ctrl (copy, paste, undo) do not, and always act.
bool EntersText(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString typed = key.text();
    if (typed.isEmpty()) return false;
    const QChar c = typed.at(0);
    return c == QChar('\b') || (c.isPrint() && c != QChar('\x7f'));
}

// after, an edit of before, with the characters it inserted that the box's key filter refuses
// left out; what the edit deleted stays deleted.
QString KeepAccepted(const TextBox& t, const QString& before, const QString& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    QString kept = after.left(head);
    for (const char32_t c : after.mid(head, after.size() - head - tail).toUcs4())
        if (t.acceptsKey(c)) kept += QString::fromUcs4(&c, 1);
    return kept + after.right(tail);
}

QKeySequence CtrlKeys(const MenuItem& item) {
    return {QString("Ctrl+%1").arg(QChar(item.ctrlKey()))};
}

// The item's caption, with its Ctrl keys beside it as a menu shows an action's shortcut. The
// action itself has no shortcut: the window's (AddShortcut) is the only one, as two on the
// same keys are ambiguous to Qt, which then runs neither (the action's is live whenever the
// menu bar has the focus, as after a menu was closed with Escape).
QString MenuText(const MenuItem& item) {
    QString text = ToQt(item.caption());
    if (item.ctrlKey() != 0) text += '\t' + CtrlKeys(item).toString(QKeySequence::NativeText);
    return text;
}

// An item's Ctrl shortcut acts in the whole window as a menu's would, but first runs the top
// menu's drop-down handling, which refreshes what the item offers (a disabled item does
// nothing then).
void AddShortcut(QMenuBar* bar, const MenuItem& menu, const MenuItem& item, QAction* action) {
    auto* shortcut = new QShortcut(CtrlKeys(item), bar->window());
    QObject::connect(shortcut, &QShortcut::activated, action, [&menu, &item, action] {
        menu.open();
        if (item.enabled() && item.visible()) action->trigger();
    });
}

}  // namespace

void Keep(QObject* owner, Subscription s) {
    auto* holder = owner->findChild<SubscriptionHolder*>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder) holder = new SubscriptionHolder(owner);
    holder->subscriptions.push_back(std::move(s));
}

void BindFlags(QWidget* w, Control& c) {
    Mirror(w, c, [](QWidget* widget, Control& m) {
        widget->setEnabled(m.enabled());
        widget->setToolTip(ToQt(m.tooltip()));
        if (const TwipsRect& r = m.geometry(); !r.empty()) {
            const QRect place(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                              TwipsToPixels(r.height));
            if (widget->geometry() != place) widget->setGeometry(place);
        }
        if (widget->isVisibleTo(widget->parentWidget()) != m.visible())
            widget->setVisible(m.visible());
    });
}

void Bind(QAbstractButton* w, Button& b) {
    BindFlags(w, b);
    MirrorCaption(
        w, b, [](QWidget* x, const QString& t) { static_cast<QAbstractButton*>(x)->setText(t); });
    QObject::connect(w, &QAbstractButton::clicked, w, [&b] { b.click(); });
}

void Bind(QLabel* w, Button& label) {
    BindFlags(w, label);
    MirrorCaption(w, label,
                  [](QWidget* x, const QString& t) { static_cast<QLabel*>(x)->setText(t); });
    new EventHook(w, QEvent::MouseButtonRelease, [&label](QEvent*) {
        label.click();
        return false;
    });
}

void BindKeyClicks(QLabel* w, Button& label) {
    w->setFocusPolicy(Qt::TabFocus);
    new EventHook(w, QEvent::KeyPress, [&label](QEvent* e) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        label.click();
        return true;
    });
}

void Bind(QGroupBox* w, Button& frame) {
    BindFlags(w, frame);
    MirrorCaption(w, frame,
                  [](QWidget* x, const QString& t) { static_cast<QGroupBox*>(x)->setTitle(t); });
}

void Bind(QAbstractButton* w, CheckBox& c) {
    BindFlags(w, c);
    w->setCheckable(true);
    MirrorCaption(
        w, c, [](QWidget* x, const QString& t) { static_cast<QAbstractButton*>(x)->setText(t); });
    Mirror(w, c, [](QAbstractButton* x, CheckBox& m) { x->setChecked(m.ticked()); });
    QObject::connect(w, &QAbstractButton::toggled, w, [&c](bool on) { c.setValue(on ? 1 : 0); });
}

void Bind(QRadioButton* w, OptionButton& o) {
    BindFlags(w, o);
    // The model keeps the group exclusive; Qt's own exclusivity among the option buttons of one
    // container stays on, as screen readers take a button without it for a check box, and it
    // gives the arrow keys within the group. Qt refuses to clear the selected button of such a
    // group, which the model may do: the exclusivity is lifted for that.
    MirrorCaption(w, o,
                  [](QWidget* x, const QString& t) { static_cast<QRadioButton*>(x)->setText(t); });
    Mirror(w, o, [](QRadioButton* x, OptionButton& m) {
        if (m.value() || !x->isChecked()) {
            x->setChecked(m.value());
            return;
        }
        x->setAutoExclusive(false);
        x->setChecked(false);
        x->setAutoExclusive(true);
    });
    QObject::connect(w, &QRadioButton::clicked, w, [w, &o] {
        o.setValue(true);
        const QSignalBlocker block(w);
        w->setChecked(o.value());  // a click on a selected option does not deselect it
    });
}

void Bind(QSlider* w, Slider& s) {
    BindFlags(w, s);
    Mirror(w, s, [](QSlider* x, Slider& m) {
        const auto& r = m.range();
        x->setRange(r.min, r.max);
        x->setSingleStep(r.smallStep);
        x->setPageStep(r.largeStep);
        x->setTickInterval(r.tickFrequency);
        x->setValue(m.value());
    });
    QObject::connect(w, &QSlider::valueChanged, w, [&s](int v) { s.setValue(v); });
    // Any press on the slider, on its handle or beside it, with any button; the press and the
    // release still reach the slider itself afterwards.
    new EventHook(w, QEvent::MouseButtonPress, [&s](QEvent*) {
        s.mouseDown();
        return false;
    });
    new EventHook(w, QEvent::MouseButtonRelease, [&s](QEvent*) {
        s.mouseUp();
        return false;
    });
}

void Bind(QLineEdit* w, TextBox& t) {
    BindFlags(w, t);
    if (t.maxLength() > 0) w->setMaxLength(t.maxLength());
    Mirror(w, t, [](QLineEdit* x, TextBox& m) {
        if (x->text() != ToQt(m.text())) x->setText(ToQt(m.text()));
    });
    // Typing, pasting (keys, middle button, context menu) and an input method's committed
    // text all end here: what they put in passes the box's key filter like a typed key.
    QObject::connect(w, &QLineEdit::textEdited, w, [w, &t](const QString& text) {
        const qsizetype cursor = w->cursorPosition();
        const QString kept = KeepAccepted(t, ToQt(t.text()), text);
        if (kept != text) {
            const QSignalBlocker block(w);
            w->setText(kept);
            w->setCursorPosition(static_cast<int>(cursor - (text.size() - kept.size())));
        }
        t.setText(FromQt(kept));
    });
    new EventHook(w, QEvent::KeyPress, [&t](QEvent* e) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!EntersText(*key)) return false;
        return !t.acceptsKey(key->text().toUcs4().value(0));
    });
    new EventHook(w, QEvent::MouseButtonRelease, [&t](QEvent*) {
        t.click();
        return false;
    });
}

void BindMouseDown(QWidget* w, Button& b) {
    new EventHook(w, QEvent::MouseButtonPress, [&b](QEvent* e) {
        const Qt::KeyboardModifiers m = static_cast<QMouseEvent*>(e)->modifiers();
        return b.mouseDown({m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                            m.testFlag(Qt::AltModifier)});
    });
}

QMenu* AddTopMenu(QMenuBar* bar, MenuItem& menu) {
    if (menu.items().empty()) {
        QAction* action = bar->addAction(ToQt(menu.caption()));
        QObject::connect(action, &QAction::triggered, bar, [&menu] { menu.click(); });
        return nullptr;
    }
    QMenu* qmenu = bar->addMenu(ToQt(menu.caption()));
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [&menu] { menu.open(); });
    for (MenuItem* item : menu.items()) {
        if (item->separator()) {
            qmenu->addSeparator();
            continue;
        }
        QAction* action = qmenu->addAction(ToQt(item->caption()));
        action->setObjectName(ToQt(item->name()));
        if (item->ctrlKey() != 0) AddShortcut(bar, menu, *item, action);
        action->setCheckable(item->checkable());
        auto update = [action, item] {
            action->setChecked(item->checked());
            action->setEnabled(item->enabled());
            action->setVisible(item->visible());
            action->setText(MenuText(*item));
        };
        update();
        Keep(action, item->observe(update));
        // The command decides the check mark itself; Qt's own toggle is undone first.
        QObject::connect(action, &QAction::triggered, action, [action, item] {
            action->setChecked(item->checked());
            item->click();
        });
    }
    return qmenu;
}

}  // namespace zuk

// Compiled here rather than in the library's bundle of generated code, so that a program using
// only the bindings (bindra) does not pull in every other view's meta-object with it.
#include "moc_bindings.cpp"  // NOLINT(bugprone-suspicious-include)
