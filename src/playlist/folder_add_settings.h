#pragma once

namespace zuk {

class Program;

// Connects the buttons of the folder-add settings window (FoldaSet) to their commands.
void WireFoldaSet(Program& p);

}  // namespace zuk
