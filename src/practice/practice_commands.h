#pragma once

namespace zuk {

class Program;

// The practice window: shown and hidden from the 設定 menu, and its section keys.
void WirePracticeCommands(Program& p);

}  // namespace zuk
