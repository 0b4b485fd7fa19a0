#include "qt/mpris_root.h"

#include <QWidget>

#include "assoc/desktop_data.h"
#include "platform/stream_url.h"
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

// Local files and the streams the player control opens.
QStringList MprisRoot::supportedUriSchemes() const {
    QStringList schemes{QStringLiteral("file")};
    for (std::string_view scheme : kStreamSchemes)
        schemes << QString::fromLatin1(scheme.data(), static_cast<qsizetype>(scheme.size()));
    return schemes;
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
