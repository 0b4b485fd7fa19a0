#pragma once

class QWidget;

namespace zuk {

// Keeps a top-level window above the windows that are not kept so, or lets it back into the
// normal order, by asking the window manager; the window's Qt flags stay as they are, since
// changing one rebuilds the native window and loses the native windows inside it (the
// picture, which the engine draws into from a thread of its own). The state is remembered
// for the window: a window shown later, or shown again after a hide (the window manager
// forgets the state of a window it no longer shows), gets it too. Where the window system
// offers no such request (Wayland, offscreen), the window stays in the normal order.
void SetKeptAbove(QWidget* window, bool above);

}  // namespace zuk
