#pragma once

#include "controls/control.h"

class QWidget;

namespace zuk {

struct KeptSectionsFrame;

// The practice window's frame of kept sections, placed at r (twips) in its client area: the list
// of names (a double click or Enter picks one, a click only makes it current), the buttons beside
// it and the routine's box below.
void PlaceKeptSections(QWidget* client, KeptSectionsFrame& model, TwipsRect r);

}  // namespace zuk
