#include "qt/mpris_root.h"

#include <QWidget>

#include "assoc/desktop_data.h"
#include "player/media_controls.h"
#include "qt/bindings.h"

namespace zuk {

MprisRoot::MprisRoot(QObject* parent, MediaControls& controls, QWidget& mainWindow)
    : QDBusAbstractAdaptor(parent), controls_(controls), mainWindow_(mainWindow) {
    // The types the desktop entry declares.
    for (const std::string& type : DesktopEntryMimeTypes(kDesktopEntryTemplate))
        mimeTypes_ << ToQt(type);
}

QString MprisRoot::identity() const {
    return QStringLiteral("Tavrin MediaPlayer");
}

// The desktop entry's file name without ".desktop".
QString MprisRoot::desktopEntry() const {
    return QStringLiteral("zuk");
}

// What the player control opens besides local files (see the engine's targets).
QStringList MprisRoot::supportedUriSchemes() const {
    return {"file", "http", "https", "rtsp", "mms"};
}

void MprisRoot::Raise() {
    controls_.raise();
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

// After the reply has gone: the shutdown closes every window, and the program ends with the
// last of them.
void MprisRoot::Quit() {
    QMetaObject::invokeMethod(
        this, [this] { controls_.quit(); }, Qt::QueuedConnection);
}

}  // namespace zuk
