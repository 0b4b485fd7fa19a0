#pragma once

#include <optional>

namespace zuk {

class Window;

// A width and height in twips.
struct AreaSize {
    int width = 0;
    int height = 0;
};

// Window-system calls that are not a model's state.
class WindowOps {
  public:
    virtual ~WindowOps() = default;
    // flag 1 puts the window on top of all windows that are not topmost, 0 back to the normal
    // order; both also show it. Any other flag does nothing and gives 0.
    virtual int setTopMost(Window& window, int flag) = 0;
    // Whether the Shift key is down right now (read from the window system, not from events).
    virtual bool shiftKeyDown() const = 0;
    // The size of the part of the screen that windows may take (the screen less the
    // desktop's panels) on the screen where window is, twips; none while no screen is known.
    virtual std::optional<AreaSize> availableArea(const Window& window) const = 0;
};

}  // namespace zuk
