#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

class QWidget;

namespace zuk {

class MediaControls;

// The desktop's view of the program as a whole (the MPRIS interface "org.mpris.MediaPlayer2"):
// its name and desktop entry, what it opens, and raising and ending it.
class MprisRoot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

  public:
    // mainWindow is the main window's widget, which Raise brings to the front.
    MprisRoot(QObject* parent, MediaControls& controls, QWidget& mainWindow);

    QString identity() const;
    QString desktopEntry() const;
    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QStringList supportedUriSchemes() const;
    QStringList supportedMimeTypes() const { return mimeTypes_; }

  public Q_SLOTS:
    void Raise();
    void Quit();

  private:
    MediaControls& controls_;
    QWidget& mainWindow_;
    QStringList mimeTypes_;
};

}  // namespace zuk
