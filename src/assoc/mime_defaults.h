#pragma once

#include <string_view>

#include "assoc/mimeapps_list.h"

namespace zuk {

// The desktop file id of the player.
inline constexpr std::string_view kDesktopId = "zuk.desktop";

// Makes the player the default application of type and one of its added applications (and
// takes it off the type's removed ones). The default the type had before goes into saved, in
// its "[Default Applications]" group (an empty value: there was none), unless the player is
// the default already: repeated links keep what was saved first, as "korvane.bak" does.
void LinkMimeType(MimeAppsList& list, MimeAppsList& saved, std::string_view type);

// Takes the player off the type's added applications and, while the player is still the
// default, gives the type back the default saved when it was linked; a default the user chose
// since stays. A type with nothing saved was never linked by bindra and is left as it is.
void ReleaseMimeType(MimeAppsList& list, const MimeAppsList& saved, std::string_view type);

}  // namespace zuk
