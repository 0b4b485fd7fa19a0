#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/program.h"
#include "player_harness.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace zuk::test {

// A whole program on a headless control (engine options as for Harness); its timers are not
// driven. The wrappers it writes stay in the test's folder.
struct ProgramOnEngine {
    explicit ProgramOnEngine(const EngineOptions& options = {{"ao", "null"}});
    // Fills the list and starts its first entry with list play on.
    void playList(const std::vector<std::string>& entries, bool listRepeat);
    int listPosition() const;

    TempDir dir;
    Harness h;
    ScriptedDialogs dialogs;
    FakeShell shell;
    FakeWindowOps windowOps;
    std::unique_ptr<Program> program;
};

}  // namespace zuk::test
