#pragma once

#include <random>
#include <string>

#include "about/about_window.h"
#include "platform/dialogs.h"
#include "platform/player_control.h"
#include "platform/shell.h"
#include "platform/window_ops.h"
#include "playback/media_info.h"
#include "playback/player_events.h"
#include "player/main_window.h"
#include "playlist/folder_add_settings_window.h"
#include "playlist/list_window.h"
#include "practice/practice_window.h"
#include "remote/remote_window.h"

namespace zuk {

// What the program needs of the platform, handed in by the composition root.
struct Platform {
    PlayerControl& player;
    Dialogs& dialogs;
    Shell& shell;
    WindowOps& windowOps;
};

// Where the program's files are. Both folders end with "/".
struct Folders {
    std::string app;       // AppFolder: the executable's folder
    std::string settings;  // "zuk.ini", "zuk.zul" and the practice window's file
};

// The running player: its four windows and the few values they share. The constructor wires
// every control's handler to the procedures of its concern; nothing else happens until
// Startup.
class Program {
  public:
    Program(Platform platform, Folders folders);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    Platform platform;
    Folders folders;

    MainWindow Main;
    ListWindow List;
    RemoteWindow Remote;
    FoldaSetWindow FoldaSet;
    HelpWindow Help;
    PracticeWindow Practice;

    std::string WrappedFile;                      // the path last played through the wrapper
    MediaInfo WrappedInfo;                        // its clip information, read when it opened
    std::string AsxFolder;                        // the wrapper files' folder, ending with "/"
    std::mt19937 Random{std::random_device{}()};  // random list order; seeded once
    // List entries that failed to open one after another, and whether the skipping over them
    // runs (see OpenFailed).
    int DeadEntriesInARow = 0;
    bool SkippingDeadEntries = false;
    bool DeadEntryPending = false;

    // Told of each event of the player control after the windows have handled it.
    [[nodiscard]] Subscription observePlayerEvents(std::function<void(PlayerEvent)> fn) {
        return playerEvents_.observe(std::move(fn));
    }

  private:
    PlayerEventHandler playerEvents_{*this};
};

}  // namespace zuk
