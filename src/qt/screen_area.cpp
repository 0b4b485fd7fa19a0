// The part of a screen that windows may take, for the logic that keeps its windows on screen.
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "qt/qt_platform.h"
#include "qt/twips.h"

namespace zuk {

std::optional<AreaSize> QtWindowOps::availableArea(const Window& window) const {
    const auto it = windows_.find(&window);
    if (it == windows_.end()) return std::nullopt;
    // A window that is not shown yet is on the screen where it will open.
    const QScreen* screen = it->second->screen();
    if (!screen) return std::nullopt;
    const QSize area = screen->availableGeometry().size();
    return AreaSize{static_cast<int>(std::lround(PixelsToTwips(area.width()))),
                    static_cast<int>(std::lround(PixelsToTwips(area.height())))};
}

}  // namespace zuk
