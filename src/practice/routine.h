#pragma once

#include <optional>

#include "platform/player_control.h"

namespace zuk {

class Program;

// A routine plays the kept sections of the file in their order, each with its own count, rest
// and speed, as many passes as its count says (one when it has none), then goes on as a counted
// section does after its last pass: the list moves on.
bool RoutineRuns(const Program& p);

// The passes of the routine's section have ended: the next section that fits in the media is
// loaded (the player has it at once) and returned; after the last one the routine
// is over and nothing is returned.
std::optional<Section> NextRoutineSection(Program& p);

// 通し練習: ticked, the routine starts from the first section (and plays); unticked, it ends and
// the section under way goes on as a section picked by hand.
void WireRoutine(Program& p);

}  // namespace zuk
