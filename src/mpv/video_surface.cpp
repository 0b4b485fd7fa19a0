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
    renderer_->setTarget(isExposed(), size() * devicePixelRatio());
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

void VideoSurface::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && onEscape) onEscape();
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent*) {
    if (onDoubleClick) onDoubleClick();
}

}  // namespace zuk
