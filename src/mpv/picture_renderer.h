#pragma once

#include <QObject>
#include <QOffscreenSurface>
#include <QSize>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "qt/native_display.h"

class QOpenGLContext;
class QWindow;
struct mpv_handle;
struct mpv_render_context;

namespace zuk {

// Draws the engine's pictures into a window on a thread of its own, which owns the OpenGL
// context and the engine's render context from their creation to their end: no render call
// ever waits on the UI thread, and the UI thread never waits for a frame's display time.
// Where Qt says OpenGL is unsafe on other threads (drivers known to break, some virtual
// machines' among them), the same work runs on the UI thread instead, in turns posted to it,
// and the render call then never waits for a frame's display time.
//
// The UI thread tells it what it may draw into (exposed or not, size in device pixels); the
// engine's update callback tells it that a frame is due. Both only set a flag and wake the
// drawing thread, which clears the flags before it asks the engine, so a wake-up that comes
// while it draws is seen on its next turn and never lost. A frame that comes while the window
// is not exposed is still taken from the engine (rendering skipped), so playback never waits
// for a window that is hidden.
class PictureRenderer {
  public:
    // Starts building the contexts at once; the window must have its native surface already.
    // The offscreen surface is made here: Qt allows that on the UI thread only. built is
    // called on the drawing thread once the contexts exist (true) or could not be made.
    PictureRenderer(mpv_handle* engine, QWindow* window, std::function<void(bool ok)> built);
    // Calls finish(). Must run before the engine is destroyed.
    ~PictureRenderer();
    PictureRenderer(const PictureRenderer&) = delete;
    PictureRenderer& operator=(const PictureRenderer&) = delete;

    // From the UI thread: whether the window is on screen and its size in device pixels.
    // Any call draws the current frame again.
    void setTarget(bool exposed, QSize pixels);
    // From the UI thread, when the window's native surface is about to go: returns once
    // nothing draws into it any more. The next setTarget that finds it exposed draws again.
    void release();
    // From the UI thread: stops the drawing, which clears the update callback and frees the
    // render context with its GL context current. False when no GL context could be made
    // current for that: the engine is then not called, and its render context stays, which
    // the engine's end would abort on. Later calls give the first answer.
    bool finish();

  private:
    void run();
    bool build();
    void drawLoop();
    void turn();
    void wake();
    void draw(QSize pixels);
    void skip();
    void letGo();
    void teardown();

    mpv_handle* engine_;
    QWindow* window_;
    std::function<void(bool ok)> built_;
    const bool threaded_;          // drawing on a thread of its own; else on the UI thread
    const NativeDisplay display_;  // read on the UI thread, handed to the engine on the drawing one
    QOffscreenSurface offscreen_;
    std::unique_ptr<QOpenGLContext> context_;  // made, used and deleted on the drawing thread
    mpv_render_context* render_ = nullptr;
    bool finished_ = false;  // UI thread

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

    // Drawing on the UI thread: the turns are posted to this object, one at a time.
    QObject turns_;
    std::atomic<bool> turnPosted_{false};
    std::unique_ptr<QThread> thread_;  // none while drawing on the UI thread
};

}  // namespace zuk
