#pragma once

#include <QObject>
#include <functional>

namespace zuk {

// Ends the program as its own quit command does when the system asks it to: on SIGTERM,
// SIGINT or SIGHUP (a kill, Ctrl+C in a terminal, a closed terminal), when the session manager
// asks it to save its data (a log-off) and when the application is about to quit. The signal
// handler only writes a byte to a pipe; end runs on the UI thread, from the event loop. end may
// be asked more than once and must do its work only once. One object for the program.
class SessionEnd : public QObject {
    Q_OBJECT
  public:
    // Catches those signals from here on, before any object exists: one that comes while the
    // program is still being built waits in the pipe and ends it once its event loop runs.
    // Called first thing in main, since until then such a signal kills without saving.
    static void catchSignals();

    explicit SessionEnd(std::function<void()> end, QObject* parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void signalled();

    std::function<void()> end_;
};

}  // namespace zuk
