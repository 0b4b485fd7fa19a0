#include "mpv/picture_renderer.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>
#include <QThread>
#include <QWindow>
#include <utility>

namespace zuk {
namespace {

void* GlProc(void*, const char* name) {
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

}  // namespace

PictureRenderer::PictureRenderer(mpv_handle* engine, QWindow* window,
                                 std::function<void(bool ok)> built)
    : engine_(engine),
      window_(window),
      built_(std::move(built)),
      thread_(QThread::create([this] { run(); })) {
    offscreen_.setFormat(window->requestedFormat());
    offscreen_.create();
    thread_->setObjectName("picture");
    thread_->start();
}

PictureRenderer::~PictureRenderer() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_->wait();
    delete thread_;
}

void PictureRenderer::setTarget(bool exposed, QSize pixels) {
    {
        const std::lock_guard lock(mutex_);
        exposed_ = exposed;
        pixels_ = pixels;
        redraw_ = true;
    }
    wake_.notify_one();
}

void PictureRenderer::release() {
    std::unique_lock lock(mutex_);
    exposed_ = false;
    releaseAsked_ = true;
    wake_.notify_one();
    released_.wait(lock, [this] { return !releaseAsked_ || ended_; });
}

void PictureRenderer::run() {
    const bool ok = build();
    built_(ok);
    if (ok) drawLoop();
    teardown();
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    released_.notify_all();
}

bool PictureRenderer::build() {
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(window_->requestedFormat());
    if (!context_->create() || !context_->makeCurrent(&offscreen_)) return false;
    mpv_opengl_init_params gl{GlProc, nullptr};
    // Without advanced control the engine never waits for this thread beyond a timeout, and
    // the render call itself waits until the frame's display time (here, not on the UI thread).
    int advanced = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&render_, engine_, params) < 0) {
        render_ = nullptr;
        return false;
    }
    // Called on an engine thread, which may hold the engine's own locks: only flag and wake.
    mpv_render_context_set_update_callback(
        render_,
        [](void* self) {
            auto* renderer = static_cast<PictureRenderer*>(self);
            {
                const std::lock_guard lock(renderer->mutex_);
                renderer->frameDue_ = true;
            }
            renderer->wake_.notify_one();
        },
        this);
    return true;
}

void PictureRenderer::drawLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || frameDue_ || redraw_ || releaseAsked_; });
        if (stop_) return;
        if (releaseAsked_) {
            // Between two draws: the window may go once the context lets go of it.
            context_->makeCurrent(&offscreen_);
            releaseAsked_ = false;
            released_.notify_all();
            continue;
        }
        const bool frameDue = std::exchange(frameDue_, false);
        const bool redraw = std::exchange(redraw_, false);
        const bool exposed = exposed_;
        const QSize pixels = pixels_;
        // Never hold the lock across an engine call: its update callback takes the lock.
        lock.unlock();
        const bool frame =
            frameDue && (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME) != 0;
        if (exposed && !pixels.isEmpty() && (frame || redraw))
            draw(pixels);
        else if (frame)
            skip();
        lock.lock();
    }
}

void PictureRenderer::draw(QSize pixels) {
    if (!context_->makeCurrent(window_)) return skip();
    mpv_opengl_fbo fbo{static_cast<int>(context_->defaultFramebufferObject()), pixels.width(),
                       pixels.height(), 0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
    context_->swapBuffers(window_);
    mpv_render_context_report_swap(render_);
}

// Takes the due frame from the engine without drawing it, so that its video clock goes on.
void PictureRenderer::skip() {
    if (!context_->makeCurrent(&offscreen_)) return;
    int skip = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
    mpv_render_context_report_swap(render_);
}

void PictureRenderer::teardown() {
    if (render_) {
        mpv_render_context_set_update_callback(render_, nullptr, nullptr);
        context_->makeCurrent(&offscreen_);
        mpv_render_context_free(render_);
        render_ = nullptr;
    }
    context_->doneCurrent();
    context_.reset();
}

}  // namespace zuk
