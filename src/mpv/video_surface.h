#pragma once

#include <QWindow>
#include <functional>
#include <memory>

struct mpv_handle;

namespace zuk {

class PictureRenderer;

// The picture: a native OpenGL window that the engine draws into with its render API,
// straight into the window's own framebuffer (no extra frame copy, which keeps the CPU cost
// at the level of the engine's own window), and which works on X11 and Wayland alike. The
// drawing happens on a render thread of its own where OpenGL allows it (see PictureRenderer);
// this window only tells it where to draw. Lives in a window container.
class VideoSurface : public QWindow {
    Q_OBJECT
  public:
    explicit VideoSurface(mpv_handle* engine);
    ~VideoSurface() override;
    VideoSurface(const VideoSurface&) = delete;
    VideoSurface& operator=(const VideoSurface&) = delete;

    // Runs then (on the UI thread) once it is known whether the engine can show pictures here:
    // with true once its render context exists, with false when there is no OpenGL for it (or
    // none the engine can use), so that the engine gets no video output. A file that starts
    // before that would play without its video. At once when that is known already; a later
    // call replaces one still waiting.
    void whenReady(std::function<void(bool shows)> then);
    // Stops the drawing and frees the engine's render context; false when it could not be
    // freed (see PictureRenderer::finish).
    bool finish();

    std::function<void()> onDoubleClick;
    std::function<void()> onEscape;

  protected:
    bool event(QEvent* e) override;
    void exposeEvent(QExposeEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    void built(bool shows);
    void retarget();
    bool onScreen() const;

    bool ready_ = false;
    bool shows_ = false;
    std::function<void(bool shows)> whenReady_;
    std::unique_ptr<PictureRenderer> renderer_;  // last: its thread stops before the rest goes
};

}  // namespace zuk
