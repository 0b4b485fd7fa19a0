#pragma once

#include <string>

namespace zuk {

class Program;
class TextBox;

// A bound moved by hundredths of a second, kept within 0 and the media's length (when one is
// known) and written as the bounds are ("###0.00"). Text that is no number stays as it is.
std::string NudgedBound(const std::string& text, int hundredths, double length);

// The practice window's nudging: the bound changes and the section follows at once.
void WireNudging(Program& p);

}  // namespace zuk
