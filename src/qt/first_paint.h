#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace zuk {

// Calls done once, on the UI thread: after window has been painted for the first time (and
// that paint put on the screen), or once latest has passed without a paint (a window started
// minimized or on another workspace is not painted).
void AfterFirstPaint(QWidget* window, std::chrono::milliseconds latest, std::function<void()> done);

}  // namespace zuk
