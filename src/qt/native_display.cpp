#include "qt/native_display.h"

#include <QGuiApplication>
// Qt 6.4 has no public interface for the Wayland display yet (QWaylandApplication came in 6.5):
// the platform's native interface gives it, as it gives the X11 display.
#include <qpa/qplatformnativeinterface.h>

namespace zuk {

NativeDisplay CurrentNativeDisplay() {
    NativeDisplay display;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native) return display;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        display.x11 = native->nativeResourceForIntegration("display");
    else if (platform.startsWith(QLatin1String("wayland")))
        display.wayland = native->nativeResourceForIntegration("wl_display");
    return display;
}

}  // namespace zuk
