#include "qt/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace zuk {
namespace {

class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* window, std::chrono::milliseconds latest, std::function<void()> done)
        : QObject(window), done_(std::move(done)) {
        window->installEventFilter(this);
        QTimer::singleShot(latest, this, &FirstPaint::fire);
    }

  private:
    // The paint event comes before the window's widgets are painted and put on the screen,
    // which the same turn of the event loop does: done runs at the next turn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, &FirstPaint::fire);
        return QObject::eventFilter(watched, event);
    }

    void fire() {
        if (!done_) return;
        std::exchange(done_, nullptr)();
        deleteLater();
    }

    std::function<void()> done_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::chrono::milliseconds latest,
                     std::function<void()> done) {
    new FirstPaint(window, latest, std::move(done));
}

}  // namespace zuk
