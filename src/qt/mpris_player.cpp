#include "qt/mpris_player.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QMetaProperty>
#include <QTimer>
#include <QUrl>

#include "player/media_controls.h"
#include "qt/bindings.h"

namespace zuk {
namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Every opening of a medium has a path of its own; MPRIS reserves .../TrackList/NoTrack for none.
QDBusObjectPath TrackPath(int number) {
    return QDBusObjectPath(number == 0 ? QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack")
                                       : QStringLiteral("/org/zuk/Track/%1").arg(number));
}

// A list entry as a URL: a local path (relative ones from the current folder) or a stream's own
// URL.
QString EntryUrl(const std::string& path) {
    const QString text = ToQt(path);
    const QUrl url = text.startsWith('/')
                         ? QUrl::fromLocalFile(text)
                         : QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QString::fromUtf8(url.toEncoded());
}

// A text field of the clip information, left out when empty; lists hold the one text.
void Put(QVariantMap& map, const char* key, const std::string& text, bool asList) {
    if (text.empty()) return;
    map[QString::fromLatin1(key)] =
        asList ? QVariant(QStringList{ToQt(text)}) : QVariant(ToQt(text));
}

// Answers the call with an error in place of the empty reply that would follow it.
void Refuse(const QDBusMessage& call, const QString& error, const QString& text) {
    call.setDelayedReply(true);
    QDBusConnection::sessionBus().send(call.createErrorReply(error, text));
}

// MPRIS names of the loop statuses, in the order of LoopStatus.
const QStringList& LoopStatusNames() {
    static const QStringList names{QStringLiteral("None"), QStringLiteral("Track"),
                                   QStringLiteral("Playlist")};
    return names;
}

}  // namespace

MprisPlayer::MprisPlayer(QObject* parent, MediaControls& controls)
    : QDBusAbstractAdaptor(parent), controls_(controls) {
    announced_ = announcedValues();
    changes_ = controls_.observeChanges([this] { scheduleAnnouncement(); });
    jumps_ = controls_.observeJumps([this](std::int64_t at) { emit Seeked(at); });
}

QString MprisPlayer::playbackStatus() const {
    switch (controls_.status()) {
        case PlaybackStatus::Playing:
            return QStringLiteral("Playing");
        case PlaybackStatus::Paused:
            return QStringLiteral("Paused");
        default:
            return QStringLiteral("Stopped");
    }
}

double MprisPlayer::rate() const {
    return controls_.rate();
}
void MprisPlayer::setRate(double rate) {
    controls_.setRate(rate);
}
double MprisPlayer::minimumRate() const {
    return controls_.minimumRate();
}
double MprisPlayer::maximumRate() const {
    return controls_.maximumRate();
}
double MprisPlayer::volume() const {
    return controls_.volume();
}
void MprisPlayer::setVolume(double volume) {
    controls_.setVolume(volume);
}

QString MprisPlayer::loopStatus() const {
    return LoopStatusNames().at(static_cast<int>(controls_.loopStatus()));
}
// Another name is ignored.
void MprisPlayer::setLoopStatus(const QString& status) {
    const qsizetype at = LoopStatusNames().indexOf(status);
    if (at >= 0) controls_.setLoopStatus(static_cast<LoopStatus>(at));
}
bool MprisPlayer::shuffle() const {
    return controls_.shuffle();
}
void MprisPlayer::setShuffle(bool on) {
    controls_.setShuffle(on);
}
qlonglong MprisPlayer::position() const {
    return controls_.positionUs();
}
bool MprisPlayer::canGoNext() const {
    return controls_.canGoNext();
}
bool MprisPlayer::canGoPrevious() const {
    return controls_.canGoPrevious();
}
bool MprisPlayer::canPlay() const {
    return controls_.canPlay();
}
bool MprisPlayer::canPause() const {
    return controls_.canPause();
}
bool MprisPlayer::canSeek() const {
    return controls_.canSeek();
}

QVariantMap MprisPlayer::metadata() const {
    const Track& t = controls_.track();
    QVariantMap map{{QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackPath(t.number))}};
    if (t.number == 0) return map;
    if (t.lengthUs > 0) map[QStringLiteral("mpris:length")] = qlonglong{t.lengthUs};
    Put(map, "xesam:title", t.info.Title, false);
    Put(map, "xesam:artist", t.info.Artist, true);
    Put(map, "xesam:album", t.info.Album, false);
    Put(map, "xesam:comment", t.info.Comment, true);
    map[QStringLiteral("xesam:url")] = EntryUrl(t.path);
    if (!t.coverFile.empty())
        map[QStringLiteral("mpris:artUrl")] =
            QString::fromUtf8(QUrl::fromLocalFile(ToQt(t.coverFile)).toEncoded());
    return map;
}

void MprisPlayer::Next() {
    controls_.next();
}
void MprisPlayer::Previous() {
    controls_.previous();
}
void MprisPlayer::Pause() {
    controls_.pause();
}
void MprisPlayer::PlayPause(const QDBusMessage& call) {
    if (!controls_.playPause())
        Refuse(call, QDBusError::errorString(QDBusError::Failed),
               QStringLiteral("Nothing to play: the list is empty"));
}
void MprisPlayer::Stop() {
    controls_.stop();
}
void MprisPlayer::Play() {
    controls_.play();
}
void MprisPlayer::Seek(qlonglong Offset) {
    controls_.seekBy(Offset);
}

// A position for another track than the current one comes too late: it is ignored.
void MprisPlayer::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    if (TrackId == TrackPath(controls_.track().number)) controls_.setPosition(Position);
}

void MprisPlayer::OpenUri(const QString& Uri, const QDBusMessage& call) {
    switch (controls_.openUri(FromQt(Uri))) {
        case UriOpening::Opened:
            return;
        case UriOpening::NotPlayable:
            return Refuse(call, QDBusError::errorString(QDBusError::NotSupported),
                          QStringLiteral("zuk does not play this URI: ") + Uri);
        case UriOpening::NoSuchFile:
            return Refuse(call, QStringLiteral("org.freedesktop.DBus.Error.FileNotFound"),
                          QStringLiteral("No such file: ") + Uri);
    }
}

// Every property but Position, by its D-Bus name.
QVariantMap MprisPlayer::announcedValues() const {
    QVariantMap values;
    const QMetaObject* meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (QLatin1String(p.name()) != QLatin1String("Position")) values[p.name()] = p.read(this);
    }
    return values;
}

// One announcement for everything a procedure changed, once it has run to its end.
void MprisPlayer::scheduleAnnouncement() {
    if (std::exchange(scheduled_, true)) return;
    QTimer::singleShot(0, this, [this] { announceChanges(); });
}

void MprisPlayer::announceChanges() {
    scheduled_ = false;
    const QVariantMap now = announcedValues();
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (announced_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    announced_ = now;
    if (changed.isEmpty()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

}  // namespace zuk
