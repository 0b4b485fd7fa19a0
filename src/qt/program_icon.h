#pragma once

#include <QIcon>

namespace zuk {

// The player's icon (data/icons), in every size drawn for it: the windows of zuk and bindra
// carry it, the About window shows it.
QIcon ProgramIcon();

}  // namespace zuk
