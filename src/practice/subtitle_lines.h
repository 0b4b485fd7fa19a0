#pragma once

#include "platform/player_control.h"

namespace zuk {

class Program;

// The rest after a pass (milliseconds) as long as the pass took to play: the section's length
// at the speed of the main window's slider.
int RestAsLongMs(const Program& p, const Section& section);

// The subtitle lines in the practice window: the jumps to the previous and next line, and the
// line shown made the section.
void WireSubtitleLines(Program& p);

}  // namespace zuk
