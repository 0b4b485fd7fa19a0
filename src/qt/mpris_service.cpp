#include "qt/mpris_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>

#include "qt/mpris_player.h"
#include "qt/mpris_root.h"

namespace zuk {
namespace {

// A session bus is there when its address is given, or where a user session puts it. Without
// either, asking the bus library would start a bus of its own (X11 autolaunch) that no desktop
// listens to.
bool SessionBusAnnounced() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

bool RegisterName(QDBusConnection& bus) {
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.zuk");
    return bus.registerService(name) ||
           bus.registerService(name + QStringLiteral(".instance") +
                               QString::number(QCoreApplication::applicationPid()));
}

}  // namespace

std::unique_ptr<QObject> PublishMediaControls(MediaControls& controls, QWidget& mainWindow) {
    if (!SessionBusAnnounced()) return nullptr;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return nullptr;
    auto served = std::make_unique<QObject>();
    new MprisRoot(served.get(), controls, mainWindow);
    new MprisPlayer(served.get(), controls);
    // The object first: whoever sees the name appear finds it.
    if (!bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), served.get(),
                            QDBusConnection::ExportAdaptors) ||
        !RegisterName(bus))
        return nullptr;
    return served;
}

}  // namespace zuk
