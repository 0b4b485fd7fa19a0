#pragma once

#include <vector>

namespace zuk {

class Program;

// The moments (seconds) to mark on the seek bars for the section's bounds as they are typed:
// the start when it is past 0, the end when it lies after the start; none while the start
// is no number.
std::vector<double> SectionMarks(const Program& p);

// Marks the bounds on the list window's seek slider and the player's own seek bar.
void ShowSectionMarks(Program& p);

}  // namespace zuk
