#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace zuk {

class MediaControls;

// Offers the player to the desktop's media controls on the session bus (MPRIS 2: the service
// "org.mpris.MediaPlayer2.zuk", or ".zuk.instance<pid>" while another zuk holds that name,
// with the object "/org/mpris/MediaPlayer2"). Gives the object that serves them, which stops
// serving when it is destroyed; nothing, and not a word, when there is no session bus.
std::unique_ptr<QObject> PublishMediaControls(MediaControls& controls, QWidget& mainWindow);

}  // namespace zuk
