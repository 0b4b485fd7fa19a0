#pragma once

#include <QIcon>

namespace zuk {

// The player's icon (data/icons/zuk.svg), drawn from the SVG at the size and pixel density it
// is shown at, so that it stays sharp on a dense screen: the windows of zuk and bindra carry
// it, the About window shows it.
QIcon ProgramIcon();

}  // namespace zuk
