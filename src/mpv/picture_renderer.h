#pragma once

#include <QOffscreenSurface>
#include <QSize>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QOpenGLContext;
class QThread;
class QWindow;
struct mpv_handle;
struct mpv_render_context;

namespace zuk {

// Draws the engine's pictures into a window on a thread of its own, which owns the OpenGL
// context and the engine's render context from their creation to their end: no render call
// ever waits on the UI thread, and the UI thread never waits for a frame's display time.
//
// The UI thread tells it what it may draw into (exposed or not, size in device pixels); the
// engine's update callback tells it that a frame is due. Both only set a flag and wake the
// thread, which clears the flags before it asks the engine, so a wake-up that comes while it
// draws is seen on its next turn and never lost. A frame that comes while the window is not
// exposed is still taken from the engine (rendering skipped), so playback never waits for a
// window that is hidden.
class PictureRenderer {
  public:
    // Starts building the contexts at once; the window must have its native surface already.
    // The offscreen surface is made here: Qt allows that on the UI thread only. built is
    // called on the render thread once the contexts exist (true) or could not be made.
    PictureRenderer(mpv_handle* engine, QWindow* window, std::function<void(bool ok)> built);
    // Stops the thread; the thread clears the update callback and frees the render context
    // with its GL context current. Must run before the engine is destroyed.
    ~PictureRenderer();
    PictureRenderer(const PictureRenderer&) = delete;
    PictureRenderer& operator=(const PictureRenderer&) = delete;

    // From the UI thread: whether the window is on screen and its size in device pixels.
    // Any call draws the current frame again.
    void setTarget(bool exposed, QSize pixels);
    // From the UI thread, when the window's native surface is about to go: returns once the
    // thread draws into it no more. The next setTarget that finds it exposed draws again.
    void release();

  private:
    void run();
    bool build();
    void drawLoop();
    void draw(QSize pixels);
    void skip();
    void teardown();

    mpv_handle* engine_;
    QWindow* window_;
    std::function<void(bool ok)> built_;
    QOffscreenSurface offscreen_;
    std::unique_ptr<QOpenGLContext> context_;  // made, used and deleted on the thread
    mpv_render_context* render_ = nullptr;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable released_;
    // Guarded by mutex_.
    bool frameDue_ = false;
    bool redraw_ = false;
    bool stop_ = false;
    bool releaseAsked_ = false;
    bool ended_ = false;  // the thread is done: nothing of it touches the window
    bool exposed_ = false;
    QSize pixels_;

    QThread* thread_;
};

}  // namespace zuk
