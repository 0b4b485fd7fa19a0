// The control's picture sizes, its layout and full screen.
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "mpv/clip_panel.h"
#include "mpv/mpv_player.h"
#include "mpv/transport_bar.h"
#include "mpv/video_surface.h"
#include "qt/twips.h"

namespace zuk {
namespace {

constexpr int kMinWidth = 320;  // pixels: room enough for the transport bar

}  // namespace

int MpvPlayer::displaySize() const {
    return fullScreen() ? DisplaySize::FullScreen : displaySize_;
}

void MpvPlayer::setDisplaySize(int size) {
    switch (size) {
        case DisplaySize::Own:
        case DisplaySize::Double:
        case DisplaySize::Fit:
            displaySize_ = size;
            if (fullScreen()) leaveFullScreen();
            sizeToPicture();
            break;
        case DisplaySize::FullScreen:
            // Only a picture goes full screen; sound alone keeps its bar.
            if (video_.width > 0 && !fullScreen()) enterFullScreen();
            break;
        default:
            break;
    }
}

void MpvPlayer::setShowClipInfo(bool on) {
    showClip_ = on;
    clipPanel_->setVisible(on);
    sizeToPicture();
}

void MpvPlayer::setSizeLimit(double widthTwips, double heightTwips) {
    const QSize limit(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    if (sizeLimit_ == limit) return;
    sizeLimit_ = limit;
    sizeToPicture();
}

// The picture's size as shown at its own size, from the engine's size and rotation properties
// named; 0 x 0 while there is none (sound alone, or no frame out yet for the display size).
PictureSize MpvPlayer::pictureFrom(Prop width, Prop height, Prop rotation) const {
    const PictureSize stored{static_cast<int>(engine_.integer(width)),
                             static_cast<int>(engine_.integer(height))};
    if (stored.width <= 0 || stored.height <= 0) return {};
    return ShownPictureSize(stored, static_cast<int>(engine_.integer(rotation)), 1);
}

// With the picture's own or double size the control takes the size the picture needs plus
// its clip panel (when shown) and transport bar, within its size limit; the window reads that
// size afterwards. With Fit the window sets the size and the picture fills what the bars leave.
void MpvPlayer::sizeToPicture() {
    if (displaySize_ == DisplaySize::Fit || fileName_.empty()) {
        layoutParts();
        return;
    }
    const int scale = displaySize_ == DisplaySize::Double ? 2 : 1;
    const int bars = (showClip_ ? ClipPanel::kHeight : 0) + TransportBar::kHeight;
    std::optional<PictureSize> most;
    if (sizeLimit_) most = PictureSize{sizeLimit_->width(), sizeLimit_->height() - bars};
    const PictureSize picture =
        video_.width > 0 ? ShownPictureSize(video_, 0, scale, most) : PictureSize{};
    resize(std::max(kMinWidth, picture.width), picture.height + bars);
    layoutParts();
}

void MpvPlayer::layoutParts() {
    const int clip = showClip_ ? ClipPanel::kHeight : 0;
    const int barTop = std::max(0, QWidget::height() - TransportBar::kHeight);
    bar_->setGeometry(0, barTop, QWidget::width(), TransportBar::kHeight);
    clipPanel_->setGeometry(0, std::max(0, barTop - clip), QWidget::width(), clip);
    if (fullScreen()) return;
    picture_->setGeometry(0, 0, QWidget::width(), std::max(0, barTop - clip));
    // Sound alone shows the bar only.
    picture_->setVisible(video_.width > 0);
}

void MpvPlayer::resizeEvent(QResizeEvent*) {
    layoutParts();
}

void MpvPlayer::enterFullScreen() {
    fullScreen_ = new QWidget(nullptr, Qt::Window);
    fullScreen_->setAutoFillBackground(true);
    fullScreen_->setPalette(QPalette(Qt::black));
    auto* layout = new QVBoxLayout(fullScreen_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), fullScreen_);
    connect(escape, &QShortcut::activated, this, [this] { leaveFullScreen(); });
    fullScreen_->installEventFilter(this);
    // The screen's size as well, for desktops without a window manager to apply the state.
    fullScreen_->setGeometry(screen()->geometry());
    fullScreen_->showFullScreen();
    picture_->show();
    if (surface_) surface_->requestActivate();
}

// The window manager closes the full-screen window (its close button, Alt+F4): the close goes
// ahead, taking the native windows with it, and full screen then ends as by Escape, so that
// the picture is not left in a hidden window.
bool MpvPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fullScreen_ && event->type() == QEvent::Close) {
        QMetaObject::invokeMethod(
            this,
            [this, closed = QPointer<QWidget>(fullScreen_)] {
                if (closed && fullScreen_ == closed) leaveFullScreen();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MpvPlayer::leaveFullScreen() {
    if (!fullScreen_) return;
    picture_->setParent(this);
    // Called from the full-screen window's own key and mouse handling: it goes once that
    // returns.
    fullScreen_->deleteLater();
    fullScreen_ = nullptr;
    layoutParts();
    picture_->lower();
    activateWindow();
}

}  // namespace zuk
