#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assoc/mimeapps_list.h"

namespace zuk {

// The desktop file id of the player.
inline constexpr std::string_view kDesktopId = "zuk.desktop";
// The list of default applications that bindra links in, in the user's configuration folder.
inline constexpr std::string_view kMimeAppsFile = "mimeapps.list";

// One of the user's lists of default applications: its file name in the configuration folder
// and its text.
struct NamedMimeApps {
    std::string file;
    MimeAppsList list;
};

// The user's lists in the order the desktop reads them: the session's own ones first
// ("gnome-mimeapps.list"), "mimeapps.list" last. The first list that names a default for a type
// decides it; the others' defaults only follow.
using UserMimeApps = std::vector<NamedMimeApps>;

// The file names of the user's lists in a session of these desktops (lower case, the most
// specific first), in the order they are read.
std::vector<std::string> MimeAppsFiles(const std::vector<std::string>& desktops);

// True when the desktop opens files of type with the player: the first list naming a default
// for it names the player first.
bool PlayerIsDefault(const UserMimeApps& lists, std::string_view type);

// Makes the player the default application of type, and one of its applications, in
// mimeapps.list (where the desktop's own tools write the user's choices too, so that a later
// choice there wins). A session's own list that names another default steps aside: its value
// is emptied while the player is linked. The player comes off the type's removed applications
// in every list. What each changed key held before goes into saved (an empty value: no key),
// the first time: a link while the player is the default keeps what was saved first.
void LinkMimeType(UserMimeApps& lists, MimeAppsList& saved, std::string_view type);

// Undoes the link of type: every key that still holds what the link made of it gets back what
// saved kept, so the lists read as they did before. A default the user chose since stays, and
// so does a session's own default that the user set meanwhile; the player only comes off the
// type's applications. A type without saved keys, whose default is the player anyway, loses
// the player as default; one that is neither is left alone. The type's saved keys go.
void ReleaseMimeType(UserMimeApps& lists, MimeAppsList& saved, std::string_view type);

}  // namespace zuk
