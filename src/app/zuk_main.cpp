// zuk: the composition root. Builds the platform pieces, the program's windows and their
// views, runs start-up and hands over to the event loop.
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "mpv/engine_library.h"
#include "mpv/mpv_player.h"
#include "mpv/sound_outputs.h"
#include "platform/local_path.h"
#include "platform/paths.h"
#include "player/media_controls.h"
#include "player/program.h"
#include "player/startup.h"
#include "qt/about_window_view.h"
#include "qt/first_paint.h"
#include "qt/folder_add_settings_view.h"
#include "qt/list_window_view.h"
#include "qt/main_window_view.h"
#include "qt/mpris_service.h"
#include "qt/practice_window_view.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"
#include "qt/remote_window_view.h"
#include "qt/session_end.h"
#include "qt/timer_driver.h"
#include "qt/toolkit_texts.h"

namespace {

// The arguments after the program name joined by single spaces: the whole text is one path,
// made absolute here, since the player and the wrapper file resolve nothing against the folder
// zuk was started in. Taken before QApplication removes the arguments it understands itself.
std::string CommandLineText(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    std::error_code error;
    return zuk::AbsoluteFrom(text, std::filesystem::current_path(error).string());
}

// Two habits of the C library's allocator hold memory that zuk has freed, and list play feeds
// both: every file the engine opens brings new threads, and each thread that allocates at the
// same moment as another gets an arena of its own (up to 8 per core) that keeps what is freed
// in it; and once a large block served by its own mapping is freed, the allocator raises the
// size from which it maps blocks to that block's size, and with it the free space it leaves at
// the top of the heap before it gives any back, up to 64 MB. Over 500 opens of list play the
// resident memory stood at 239 MB after the first 100 and rose to 302 MB by the 300th, most of
// it freed memory at the top of the heap; with two arenas and the sizes fixed at the library's
// own defaults it stood at 182 MB, at the same processor time. Set before any thread exists; a
// setting of the environment (MALLOC_ARENA_MAX and the like, or GLIBC_TUNABLES) still wins.
void KeepMallocLean() {
    struct Setting {
        int option;
        int value;
        const char* variable;
    };
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.")) return;
    for (const Setting& s : {Setting{M_ARENA_MAX, 2, "MALLOC_ARENA_MAX"},
                             Setting{M_MMAP_THRESHOLD, 128 * 1024, "MALLOC_MMAP_THRESHOLD_"},
                             Setting{M_TRIM_THRESHOLD, 128 * 1024, "MALLOC_TRIM_THRESHOLD_"}})
        if (!std::getenv(s.variable)) mallopt(s.option, s.value);
}

}  // namespace

int main(int argc, char** argv) {
    KeepMallocLean();
    zuk::SessionEnd::catchSignals();
    const std::string commandLine = CommandLineText(argc, argv);
    zuk::HoldEngineLibrary();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setWindowIcon(zuk::ProgramIcon());
    zuk::UseJapaneseToolkitTexts(app);
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");

    zuk::QtDialogs dialogs;
    zuk::QtShell shell;
    zuk::QtWindowOps windowOps;
    // Owned here: the program holds it from before the main window, which shows it, exists.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string sound = zuk::SoundOutputs(runtime ? runtime : "", "/dev/snd");
    if (sound == "null") std::fputs("zuk: no sound output found: playing without sound\n", stderr);
    auto player = std::make_unique<zuk::MpvPlayer>(nullptr, zuk::PictureOutput::Window,
                                                   zuk::EngineOptions{{"ao", sound}});
    const std::string appFolder = zuk::AppFolder();
    zuk::Program program({*player, dialogs, shell, windowOps},
                         {appFolder, zuk::SettingsFolder(appFolder, ZUK_INSTALL_BINDIR "/")});

    zuk::MainWindowView mainView(program.Main, player.get(), windowOps);
    zuk::ListWindowView listView(program.List, windowOps);
    zuk::RemoteWindowView remoteView(program.Remote, windowOps);
    zuk::FoldaSetWindowView foldaSetView(program.FoldaSet, windowOps);
    zuk::HelpWindowView helpView(program.Help, windowOps);
    zuk::PracticeWindowView practiceView(program.Practice, program.Remote, windowOps);
    zuk::AddSectionKeys(&mainView, program.Practice);
    zuk::AddSectionKeys(&listView, program.Practice);
    for (zuk::Timer* t : {&program.Main.Timer1, &program.Main.Timer2, &program.Main.ScreenTime,
                          &program.Remote.Timer1, &program.Practice.RestTimer})
        new zuk::TimerDriver(*t, &app);

    auto mediaControls = std::make_unique<zuk::MediaControls>(program);
    auto mediaService = zuk::PublishMediaControls(*mediaControls, mainView);

    // A kill, a closed terminal or a log-off ends the player as its quit command does: the
    // settings and the default playlist are saved. The program then ends even while the About
    // window, which the quit command leaves open, is still shown.
    zuk::SessionEnd sessionEnd([&program] {
        program.Main.requestClose();
        QCoreApplication::quit();
    });
    zuk::Startup(program, commandLine);
    program.Main.show();
    // The engine's libraries load on a thread of their own once the window is on the screen (a
    // file given on the command line waits for them).
    zuk::AfterFirstPaint(&mainView, std::chrono::seconds(1), &zuk::ReleaseEngineLibrary);
    const int status = app.exec();
    // The desktop's media controls end as they would: their cover picture file goes with them.
    mediaService.reset();
    mediaControls.reset();
    // All else that the program keeps is written by now (the quit command saved the settings
    // and the lists): tearing down the engine and the windows (stopping the engine's threads
    // and outputs, about 50 ms while a video plays) would change nothing the user keeps, so the
    // process ends here. A build with AddressSanitizer checks for leaks first, everything still
    // in place: what it finds was lost, not merely left to the end.
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}
