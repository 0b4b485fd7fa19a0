// The desktop's media controls as a client on the session bus sees them: replies, errors and
// PropertiesChanged signals of zuk's MPRIS objects, on a session bus of the test's own and a
// program on the fake player.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <functional>
#include <memory>

#include "player/media_controls.h"
#include "playlist/list_commands.h"
#include "qt/mpris_service.h"
#include "qt/offscreen_app.h"
#include "support/program_fixture.h"

namespace zuk {
namespace {

const QString kService = QStringLiteral("org.mpris.MediaPlayer2.zuk");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// A session bus of the test program's own, from the first test to the end of the last; it
// ends with the test program, should that crash.
class PrivateSessionBus : public ::testing::Environment {
  public:
    void SetUp() override {
        test::OffscreenApp();
        daemon_ = new QProcess;
        daemon_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_->start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon_->waitForReadyRead(30000)) << "dbus-daemon did not start";
        address = QString::fromUtf8(daemon_->readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    void TearDown() override {
        daemon_->terminate();
        daemon_->waitForFinished();
        delete daemon_;
    }
    static inline QString address;

  private:
    QProcess* daemon_ = nullptr;
};
const auto* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

// The PropertiesChanged signals of the player interface, as a client receives them.
class Announcements : public QObject {
    Q_OBJECT
  public:
    std::vector<QVariantMap> changes;
    // Whether a signal has named the property with this value.
    bool announced(const QString& property, const QVariant& value) const {
        return std::any_of(changes.begin(), changes.end(), [&](const QVariantMap& changed) {
            return changed.contains(property) && changed.value(property) == value;
        });
    }
  public Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface == kPlayer) changes.push_back(changed);
    }
};

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

struct OnTheBus : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    test::ProgramFixture f;
    std::unique_ptr<MediaControls> controls;
    QWidget window;
    std::unique_ptr<QObject> served;
    QDBusConnection client =
        QDBusConnection::connectToBus(PrivateSessionBus::address, QStringLiteral("client"));
    Announcements announcements;

    // Starts the program with these list entries (files of the test's folder) and serves it.
    void publish(const std::vector<std::string>& names) {
        f.start();
        for (const std::string& name : names) f.list().List1.add(f.dir.write(name, "media"));
        ListRefresh(*f.program);
        controls = std::make_unique<MediaControls>(*f.program);
        served = PublishMediaControls(*controls, window);
        ASSERT_TRUE(served);
        ASSERT_TRUE(client.connect(QString(), kPath, kProperties,
                                   QStringLiteral("PropertiesChanged"), &announcements,
                                   SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    }
    void TearDown() override {
        served.reset();
        QDBusConnection::sessionBus().unregisterService(kService);
    }
    void playFirst() {
        f.main().Check1.setValue(1);
        f.list().List1.setCurrentIndex(0);
        controls->play();
        f.player.advance();
    }
    // A method call of the player interface; the reply, or the error.
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kPlayer, method);
        message.setArguments(arguments);
        // The service answers from this thread: the call waits in an event loop of its own.
        return client.call(message, QDBus::BlockWithGui);
    }
    QVariant get(const QString& property) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
        message << kPlayer << property;
        const QDBusMessage reply = client.call(message, QDBus::BlockWithGui);
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusMessage set(const QString& property, const QVariant& value) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Set"));
        message << kPlayer << property << QVariant::fromValue(QDBusVariant(value));
        return client.call(message, QDBus::BlockWithGui);
    }
};

TEST_F(OnTheBus, OpenUriOfWhatThePlayerCannotPlayIsAnErrorAndChangesNothing) {
    publish({"a.wav", "b.wav"});
    playFirst();
    const std::vector<std::string> entries{f.dir.file("a.wav"), f.dir.file("b.wav")};
    const std::string playing = f.player.file;
    struct Case {
        QString uri;
        QString error;
    } cases[] = {
        {"spotify:track:4uLU6hMCjMI75M1A2tKUQC", "org.freedesktop.DBus.Error.NotSupported"},
        {"ftp://host/a.mp3", "org.freedesktop.DBus.Error.NotSupported"},
        {"smb://host/share/a.mp3", "org.freedesktop.DBus.Error.NotSupported"},
        {"file:///no/such/file.mp3", "org.freedesktop.DBus.Error.FileNotFound"},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = call(QStringLiteral("OpenUri"), {c.uri});
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.uri.toStdString();
        EXPECT_EQ(reply.errorName(), c.error) << c.uri.toStdString();
        EXPECT_EQ(f.list().List1.texts(), entries) << c.uri.toStdString();
        EXPECT_EQ(f.player.file, playing) << c.uri.toStdString();
        EXPECT_EQ(get(QStringLiteral("PlaybackStatus")), QStringLiteral("Playing"));
    }
    const std::string song = f.dir.write("曲 c.wav", "media");
    const QDBusMessage reply =
        call(QStringLiteral("OpenUri"),
             {QStringLiteral("file://localhost") +
              QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(song), "/"))});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(f.list().List1.texts(), std::vector<std::string>{song});
}

TEST_F(OnTheBus, PlayPauseWithNothingToPlayIsAnError) {
    publish({});
    const QDBusMessage reply = call(QStringLiteral("PlayPause"));
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.Failed"));
    EXPECT_TRUE(f.player.calls("setFileName").empty());
    EXPECT_EQ(get(QStringLiteral("PlaybackStatus")), QStringLiteral("Stopped"));
}

// An MP3 with ID3 version 2 tags alone: the clip information has nothing, the engine's tags
// name it; its cover is a picture file, by its URL.
TEST_F(OnTheBus, MetadataNamesTheTagsTheEngineReadAndTheCover) {
    publish({"a.mp3"});
    f.player.mediaTags = {"夜の曲", "歌手", "アルバム"};
    f.player.coverArt = "picture";
    playFirst();
    f.player.answerCoverArt();
    const QVariantMap metadata = qdbus_cast<QVariantMap>(get(QStringLiteral("Metadata")));
    EXPECT_EQ(metadata.value("xesam:title"), QStringLiteral("夜の曲"));
    EXPECT_EQ(metadata.value("xesam:artist"), QStringList{QStringLiteral("歌手")});
    EXPECT_EQ(metadata.value("xesam:album"), QStringLiteral("アルバム"));
    const QString cover = QString::fromStdString(f.runtime) + QStringLiteral("zuk/cover-") +
                          QString::number(QCoreApplication::applicationPid()) +
                          QStringLiteral("-1.jpg");
    EXPECT_EQ(metadata.value("mpris:artUrl"), QUrl::fromLocalFile(cover).toString());
}

// LoopStatus and Shuffle move the window's controls, and the window's controls move them.
TEST_F(OnTheBus, LoopStatusShuffleAndSilenceAreTheWindowsControls) {
    publish({"a.wav", "b.wav"});
    MainWindow& m = f.main();
    EXPECT_EQ(get(QStringLiteral("LoopStatus")), QStringLiteral("None"));
    EXPECT_EQ(get(QStringLiteral("Shuffle")), false);
    for (const char* status : {"Playlist", "Track", "None"}) {
        EXPECT_EQ(set(QStringLiteral("LoopStatus"), QString::fromLatin1(status)).type(),
                  QDBusMessage::ReplyMessage);
        EXPECT_EQ(get(QStringLiteral("LoopStatus")), QString::fromLatin1(status));
    }
    set(QStringLiteral("LoopStatus"), QStringLiteral("Sometimes"));  // no loop status
    EXPECT_EQ(get(QStringLiteral("LoopStatus")), QStringLiteral("None"));
    set(QStringLiteral("Shuffle"), true);
    EXPECT_EQ(m.Check5.value(), 1);
    EXPECT_EQ(m.Check1.value(), 1);
    set(QStringLiteral("Volume"), 0.0);
    EXPECT_EQ(m.Check4.value(), 0);
    EXPECT_EQ(get(QStringLiteral("Volume")), 0.0);
    // Signals arrive in order: once the last change is announced, so are the ones before.
    ASSERT_TRUE(WaitFor([&] { return announcements.announced(QStringLiteral("Volume"), 0.0); }));
    announcements.changes.clear();

    // The user's clicks in the window are announced.
    const struct {
        std::function<void()> click;
        const char* property;
        QVariant value;
    } clicks[] = {
        {[&] { m.Option4.setValue(true); }, "LoopStatus", QStringLiteral("Track")},
        {[&] { m.Check5.setValue(0); }, "Shuffle", false},
        {[&] { m.Slider3.setValue(-1250); }, "Volume", 0.5},
        {[&] { m.Check4.setValue(0); }, "Volume", 0.0},
    };
    for (const auto& c : clicks) {
        c.click();
        EXPECT_TRUE(WaitFor([&] { return announcements.announced(c.property, c.value); }))
            << c.property;
    }
}

}  // namespace
}  // namespace zuk

#include "mpris_test.moc"
