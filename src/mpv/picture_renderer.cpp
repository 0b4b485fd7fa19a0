#include "mpv/picture_renderer.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>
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
      threaded_(QOpenGLContext::supportsThreadedOpenGL()),
      display_(CurrentNativeDisplay()) {
    offscreen_.setFormat(window->requestedFormat());
    offscreen_.create();
    if (!threaded_) {
        built_(build());
        return;
    }
    thread_.reset(QThread::create([this] { run(); }));
    thread_->setObjectName("picture");
    thread_->start();
}

PictureRenderer::~PictureRenderer() {
    finish();
}

bool PictureRenderer::finish() {
    if (std::exchange(finished_, true)) return render_ == nullptr;
    if (threaded_) {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_->wait();
        thread_.reset();
    } else {
        teardown();
    }
    return render_ == nullptr;
}

void PictureRenderer::setTarget(bool exposed, QSize pixels) {
    {
        const std::lock_guard lock(mutex_);
        exposed_ = exposed;
        pixels_ = pixels;
        redraw_ = true;
    }
    wake();
}

void PictureRenderer::release() {
    std::unique_lock lock(mutex_);
    exposed_ = false;
    if (!threaded_) {
        if (render_ && !finished_) letGo();
        return;
    }
    releaseAsked_ = true;
    wake_.notify_one();
    released_.wait(lock, [this] { return !releaseAsked_ || ended_; });
}

// From any thread, without mutex_ held: the drawing thread looks at the flags again. On the UI
// thread that is a turn posted to it, unless one is pending already (which clears the mark
// before it reads the flags, so nothing set meanwhile is missed).
void PictureRenderer::wake() {
    if (threaded_) return wake_.notify_one();
    if (turnPosted_.exchange(true)) return;
    QMetaObject::invokeMethod(
        &turns_,
        [this] {
            turnPosted_ = false;
            if (render_ && !finished_) turn();
        },
        Qt::QueuedConnection);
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
    // Without advanced control the engine never waits for the drawing beyond a timeout.
    int advanced = 0;
    // The window system's connection lets the engine share decoded frames with the driver
    // (hardware decoding) instead of copying them; the engine ignores a null one.
    const NativeDisplay& display = display_;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
        {display.wayland ? MPV_RENDER_PARAM_WL_DISPLAY : MPV_RENDER_PARAM_X11_DISPLAY,
         display.wayland ? display.wayland : display.x11},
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
            renderer->wake();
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
            letGo();
            releaseAsked_ = false;
            released_.notify_all();
            continue;
        }
        lock.unlock();
        turn();
        lock.lock();
    }
}

// Takes a due frame from the engine and draws it, or draws the current one again when asked.
void PictureRenderer::turn() {
    std::unique_lock lock(mutex_);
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
}

void PictureRenderer::draw(QSize pixels) {
    if (!context_->makeCurrent(window_)) return skip();
    mpv_opengl_fbo fbo{static_cast<int>(context_->defaultFramebufferObject()), pixels.width(),
                       pixels.height(), 0};
    int flipY = 1;
    // On the UI thread the render call must not wait for the frame's display time.
    int wait = threaded_ ? 1 : 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &wait},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
    context_->swapBuffers(window_);
    mpv_render_context_report_swap(render_);
}

// Takes the due frame from the engine without drawing it, so that its video clock goes on.
// Without a current context the engine is not called: the frame is taken at the next turn
// that has one, or the engine drops it after its timeout.
void PictureRenderer::skip() {
    if (!context_->makeCurrent(&offscreen_)) return;
    int skip = 1;
    int wait = threaded_ ? 1 : 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &wait},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(render_, params);
    mpv_render_context_report_swap(render_);
}

// Between two draws: the window may go once the context lets go of it. A context that cannot
// move to the offscreen surface is made current nowhere rather than stay on a dying window.
void PictureRenderer::letGo() {
    if (!context_->makeCurrent(&offscreen_)) context_->doneCurrent();
}

void PictureRenderer::teardown() {
    if (render_) {
        mpv_render_context_set_update_callback(render_, nullptr, nullptr);
        // Freeing runs GL calls: never without this context current.
        if (context_->makeCurrent(&offscreen_)) {
            mpv_render_context_free(render_);
            render_ = nullptr;
        }
    }
    context_->doneCurrent();
    context_.reset();
}

}  // namespace zuk
