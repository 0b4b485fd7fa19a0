#include "mpv/video_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>

#include "mpv/picture_renderer.h"

namespace zuk {
namespace {

// Neither depth nor stencil buffers: the engine needs none, and under a software renderer
// clearing them costs CPU on every frame.
QSurfaceFormat PictureFormat() {
    QSurfaceFormat format;
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    format.setSwapInterval(0);
    return format;
}

}  // namespace

VideoSurface::VideoSurface(mpv_handle* engine) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(PictureFormat());
    create();
    renderer_ = std::make_unique<PictureRenderer>(engine, this, [this](bool ok) {
        QMetaObject::invokeMethod(
            this, [this, ok] { built(ok); }, Qt::QueuedConnection);
    });
    // Hidden (its container hidden, moved to or from the full-screen window, or closed at the
    // end), the window keeps its native window, but on Wayland that drops its surface at once,
    // on this thread, with no surface event: a swap on the render thread then writes into a
    // freed surface. This signal comes before that, so the drawing lets go of the surface
    // first; the next show (showEvent) draws again, into the new surface.
    connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) renderer_->release();
    });
}

VideoSurface::~VideoSurface() = default;

void VideoSurface::whenReady(std::function<void(bool shows)> then) {
    if (ready_) return then(shows_);
    whenReady_ = std::move(then);
}

bool VideoSurface::finish() {
    return renderer_->finish();
}

void VideoSurface::built(bool shows) {
    ready_ = true;
    shows_ = shows;
    if (whenReady_) std::exchange(whenReady_, nullptr)(shows);
}

void VideoSurface::retarget() {
    renderer_->setTarget(onScreen(), size() * devicePixelRatio());
}

// Exposed, or shown inside a window that is: on Wayland a child window shown again (back from
// full screen) gets a new surface but no expose event, and stays unexposed for Qt although
// the compositor shows it with its parent.
bool VideoSurface::onScreen() const {
    const QWindow* holder = parent();
    return isExposed() || (isVisible() && holder && holder->isExposed());
}

bool VideoSurface::event(QEvent* e) {
    // The native window goes (the picture moving between windows, or its end): drawing into
    // it from the render thread must stop first.
    if (renderer_ && e->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        renderer_->release();
    return QWindow::event(e);
}

void VideoSurface::exposeEvent(QExposeEvent*) {
    retarget();
}

void VideoSurface::resizeEvent(QResizeEvent*) {
    retarget();
}

void VideoSurface::showEvent(QShowEvent*) {
    retarget();
}

void VideoSurface::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && onEscape) onEscape();
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent*) {
    if (onDoubleClick) onDoubleClick();
}

}  // namespace zuk
