#pragma once

namespace zuk {

class Program;
class RemoteWindow;

// Turns section play on with its repeat, as "]" does, when it is off.
void StartRepeating(RemoteWindow& r);

// The practice window: shown and hidden from the 設定 menu, and its section keys.
void WirePracticeCommands(Program& p);

}  // namespace zuk
