#pragma once

#include <string>
#include <string_view>

#include "platform/classes_registry.h"

namespace zuk {

// The program's path as one argument of a desktop entry's "Exec" line: in double quotes when
// it holds a character the line reserves, "%" doubled, and escaped again as the entry's
// string values are.
std::string DesktopExecArgument(std::string_view program);

// The program an "Exec" value runs (its first argument, quotes and escapes undone): what
// DesktopExecArgument made the line of.
std::string DesktopExecProgram(std::string_view exec);

// The player's desktop entry (data/zuk.desktop.in) running the player at this path; its
// "TryExec" hides it from menus and file managers once the player is gone.
std::string DesktopEntryText(std::string_view player);

// The "Exec" value of a desktop entry's text; empty when it has none.
std::string DesktopExecLine(std::string_view entry);

// The extension types of a MIME package text (data/zuk-mime.xml): each "*.ext" pattern of a
// type's "glob" elements, and of its "zuk:extension" elements (the extension its files carry,
// when their content decides the type), gives ".ext" -> the type.
SystemFileTypes PackageTypes(std::string_view package);

}  // namespace zuk
