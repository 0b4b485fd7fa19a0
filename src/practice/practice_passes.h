#pragma once

#include "platform/player_control.h"

namespace zuk {

class PracticeWindow;
class Program;

// Whether the passes of a repeated section are the practice window's to run (a count, a rest
// or the speed trainer): then every pass holds at the end mark, and the section timer asks NextPass
// what follows, instead of letting the player loop by itself.
bool PracticeRunsPasses(const Program& p);

// The section timer found a valid section: a repeated one the practice window runs starts
// counting its passes here; anything else forgets them.
void TrackPasses(Program& p);

// A pass of a repeated section has ended at its end mark: true when another pass follows
// (the player is sent back to the start and plays it, after the rest); false after the last
// one, which goes on as a single pass does.
bool NextPass(Program& p, const Section& section);

// Section play was turned off or the section is gone: the count starts over next time.
void ForgetPasses(Program& p);

// The ranges the practice window reads its boxes within: the speeds, in tenths, those of the
// main window's speed slider; the trainer's step in tenths; the rest in seconds.
inline constexpr int kSpeedTenthsLow = 2;
inline constexpr int kSpeedTenthsHigh = 22;
inline constexpr int kStepTenthsHigh = 20;
inline constexpr double kRestSecondsHigh = 10;

// The speed of a pass (from 1) in tenths, as the trainer sets it.
int TrainerTenths(const PracticeWindow& w, int pass);

void WirePasses(Program& p);

}  // namespace zuk
