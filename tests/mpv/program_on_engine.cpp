#include "program_on_engine.h"

#include <sys/stat.h>

#include <cstdlib>

#include "playback/open_media.h"
#include "playlist/list_commands.h"

namespace zuk::test {

ProgramOnEngine::ProgramOnEngine(const EngineOptions& options) : h(options) {
    const std::string runtime = dir.path() + "run/";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    program = std::make_unique<Program>(Platform{*h.player, dialogs, shell, windowOps},
                                        Folders{dir.path(), dir.path()});
}

void ProgramOnEngine::playList(const std::vector<std::string>& entries, bool listRepeat) {
    program->List.List1.addMany(entries);
    ListRefresh(*program);
    program->Main.Check2.setValue(listRepeat ? 1 : 0);
    program->Main.Check1.setValue(1);
    program->Main.Text2.setText("1");
    OpenMedia(*program, std::string(program->List.List1.text(0)));
}

int ProgramOnEngine::listPosition() const {
    return std::atoi(program->Main.Text2.text().c_str());
}

}  // namespace zuk::test
