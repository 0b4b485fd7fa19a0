#include "qt/model_window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "controls/window.h"
#include "qt/bindings.h"
#include "qt/twips.h"

namespace zuk {

ModelWindow::ModelWindow(Window& model, QWidget* parent) : QMainWindow(parent), model_(model) {
    applyModel();
    Keep(this, model_.observe([this] { applyModel(); }));
}

namespace {
// The frame the window manager gave the last framed window: the best guess for a window that
// is not on screen yet (a window manager frames its windows alike).
QSize lastFrame(0, 0);

// Whether two sizes are the same one as the window system keeps it. At a pixel ratio that is
// no whole number (1.5) it keeps device pixels, and the size it answers, taken back to logical
// pixels, may be one short of the size asked or one over.
bool SameOnScreen(QSize a, QSize b, qreal ratio) {
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    return std::abs(a.width() - b.width()) <= slack && std::abs(a.height() - b.height()) <= slack;
}
}  // namespace

// The window manager's frame as the platform window knows it now (QWidget's own frame
// geometry is updated later, if at all); empty until the window is framed.
QSize ModelWindow::ownFrame() const {
    const QWindow* window = windowHandle();
    if (!window) return {0, 0};
    const QMargins m = window->frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

// Borders and title bar that the window manager adds around the widget, in pixels. Known only
// once the window is framed on screen; until then the last framed window's.
QSize ModelWindow::frameExtra() const {
    const QSize own = ownFrame();
    if (own.isNull() && !framed_) return lastFrame;
    return own;
}

void ModelWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    noteFrame();
}

// Once the window manager has framed the window (or framed it anew), the model's outer size
// holds the frame: the model learns it and the window is sized again. Gives whether the
// window is framed.
bool ModelWindow::noteFrame() {
    const QSize frame = ownFrame();
    if (frame.isNull()) return false;
    if (framed_ && frame == appliedFrame_) return true;
    framed_ = true;
    lastFrame = frame;
    const int menu = menuWidget() ? menuWidget()->height() : 0;
    model_.setFrame(static_cast<int>(std::lround(PixelsToTwips(frame.width()))),
                    static_cast<int>(std::lround(PixelsToTwips(frame.height() + menu))));
    applyModel();
    return true;
}

// A window manager frames a new window a moment after it shows, and Qt raises no event for
// it: the frame is looked for a few times a second for two seconds.
void ModelWindow::watchForFrame() {
    auto* timer = new QTimer(this);
    timer->start(50);
    connect(timer, &QTimer::timeout, this, [this, timer, tries = 0]() mutable {
        if (noteFrame() || ++tries == 40) timer->deleteLater();
    });
}

void ModelWindow::applyModel() {
    if (applying_) return;
    applying_ = true;
    setWindowTitle(ToQt(model_.caption()));
    const QSize outer(TwipsToPixels(model_.width()), TwipsToPixels(model_.height()));
    appliedFrame_ = frameExtra();
    const QSize inner = (outer - appliedFrame_).expandedTo(QSize(1, 1));
    const QSize before = size();
    if (fixedSize_) {
        // Size hints with equal least and largest sizes, which a window manager honours.
        if (minimumSize() != inner || maximumSize() != inner) setFixedSize(inner);
    } else if (!SameOnScreen(size(), inner, devicePixelRatio())) {
        resize(inner);
        keepOnScreen();
    }
    if (size() != before) noteAsked(size());
    const auto state = model_.state();
    const Qt::WindowStates wanted = state == WindowState::Maximized   ? Qt::WindowMaximized
                                    : state == WindowState::Minimized ? Qt::WindowMinimized
                                                                      : Qt::WindowNoState;
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != wanted)
        setWindowState(wanted);
    if (model_.closed()) {
        // A close from code: close the Qt window too, so that the application ends with its
        // last window as it does after the close box.
        close();
    } else if (isVisible() != model_.visible()) {
        setVisible(model_.visible());
    }
    applying_ = false;
}

void ModelWindow::closeEvent(QCloseEvent* event) {
    if (model_.closed() || model_.requestClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Sizes the window asked of the window system (what Qt made of the model's size), oldest
// first. They come back as resize events in the order asked, and more than one may be under
// way; a size asked that never comes back (a hidden window) is dropped with the older ones.
void ModelWindow::noteAsked(QSize size) {
    if (asked_.size() == 8) asked_.pop_front();
    asked_.push_back(size);
}

// Whether a resize to size is the window system's answer to an earlier request of the window's
// own, rather than a change of the user's (or of the window manager's own). An answer to a
// request that a later one overtook must not size the model back: the later answer follows.
bool ModelWindow::answersRequest(QSize size) {
    const auto it = std::find_if(asked_.begin(), asked_.end(), [this, size](QSize asked) {
        return SameOnScreen(asked, size, devicePixelRatio());
    });
    if (it == asked_.end()) {
        asked_.clear();
        return false;
    }
    asked_.erase(asked_.begin(), std::next(it));
    return true;
}

void ModelWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (applying_) return;
    if (answersRequest(event->size())) {
        // An overtaken request's answer may have sized the widget back: the model's size holds.
        applyModel();
        return;
    }
    const QSize outer = event->size() + frameExtra();
    model_.resize(static_cast<int>(std::lround(PixelsToTwips(outer.width()))),
                  static_cast<int>(std::lround(PixelsToTwips(outer.height()))));
}

void ModelWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || applying_) return;
    const auto s = windowState();
    model_.setState(s & Qt::WindowMinimized   ? WindowState::Minimized
                    : s & Qt::WindowMaximized ? WindowState::Maximized
                                              : WindowState::Normal);
}

void ModelWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!framed_) watchForFrame();
    if (!std::exchange(centre_, false)) return;
    const QScreen* s = screen();
    if (!s) return;
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

void ModelWindow::acceptFileDrops(QWidget* except) {
    dropExcept_ = except;
    setAcceptDrops(true);
}

bool ModelWindow::takesDrop(const QDropEvent* event) const {
    if (!event->mimeData()->hasUrls()) return false;
    if (!dropExcept_) return true;
    const QPoint at = dropExcept_->mapFrom(this, event->position().toPoint());
    return !dropExcept_->isVisible() || !dropExcept_->rect().contains(at);
}

void ModelWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop(event)) event->acceptProposedAction();
}

void ModelWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (takesDrop(event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ModelWindow::dropEvent(QDropEvent* event) {
    if (!takesDrop(event) || !model_.onDrop) return;
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(FromQt(url.toLocalFile()));
    event->acceptProposedAction();
    model_.onDrop(paths);
}

// A window that grows (the main window fits itself around a larger picture) is moved back onto
// the screen where it would reach past the screen's right or bottom edge.
void ModelWindow::keepOnScreen() {
    const QScreen* s = screen();
    if (!s || !isVisible()) return;
    const QRect available = s->availableGeometry();
    const QRect frame(frameGeometry().topLeft(), size() + frameExtra());
    QPoint to = frame.topLeft();
    if (frame.right() > available.right())
        to.setX(std::max(available.left(), available.right() - frame.width() + 1));
    if (frame.bottom() > available.bottom())
        to.setY(std::max(available.top(), available.bottom() - frame.height() + 1));
    if (to != frame.topLeft()) move(to);
}

}  // namespace zuk
