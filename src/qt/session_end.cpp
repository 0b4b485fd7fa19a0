#include "qt/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace zuk {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends: a signal handler can reach nothing but a global, and the signals are caught
// before the object that reads them exists.
int gWriteEnd = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int gReadEnd = -1;   // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void OnSignal(int /*signal*/) {
    const int saved = errno;  // the interrupted code may be about to read it
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gWriteEnd, &byte, 1);
    errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    catchSignals();
    if (gReadEnd >= 0) {
        auto* notifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &SessionEnd::signalled);
    }
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
#if QT_CONFIG(sessionmanager)
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { end_(); });
#endif
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { end_(); });
}

SessionEnd::~SessionEnd() {
    if (gReadEnd < 0) return;
    for (const int s : kSignals) {
        struct sigaction current {};
        if (::sigaction(s, nullptr, &current) == 0 && current.sa_handler == OnSignal)
            ::signal(s, SIG_DFL);
    }
    ::close(std::exchange(gWriteEnd, -1));
    ::close(std::exchange(gReadEnd, -1));
}

void SessionEnd::catchSignals() {
    if (gReadEnd >= 0) return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    gReadEnd = fds[0];
    gWriteEnd = fds[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals) {
        // A signal ignored from the start stays ignored (zuk started with nohup keeps running
        // when its terminal closes).
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
}

void SessionEnd::signalled() {
    char bytes[64];
    while (::read(gReadEnd, bytes, sizeof bytes) > 0) {
    }
    end_();
}

}  // namespace zuk
