#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zuk {

// folder + "/" unless it already ends with "/" (the root keeps its single slash).
std::string WithTrailingSlash(std::string folder);

// The folder of the running executable, ending with "/": the portable install's home.
std::string AppFolder();

// Where "zuk.ini" and "zuk.zul" live: appFolder when that folder is writable or already holds
// "zuk.ini", otherwise $XDG_CONFIG_HOME/zuk/ (default ~/.config/zuk/), created when missing.
// installFolder (ending with "/") is the folder a packaged zuk is installed in: it never holds
// settings, even for root, who can write it, since the package manager would leave them behind.
// Ends with "/".
std::string SettingsFolder(const std::string& appFolder, const std::string& installFolder = {});

// The user's configuration folder: $XDG_CONFIG_HOME, default ~/.config. Ends with "/".
std::string ConfigHome();

// The user's data folder: $XDG_DATA_HOME, default ~/.local/share. Ends with "/".
std::string DataHome();

// The system's data folders in order of preference: $XDG_DATA_DIRS, default /usr/local/share
// and /usr/share; relative entries are left out. Each ends with "/".
std::vector<std::string> SystemDataFolders();

// The desktops of the session, most specific first: $XDG_CURRENT_DESKTOP split at ":" and in
// lower case ("ubuntu:GNOME" gives "ubuntu" and "gnome"), as the desktop's own files are named
// ("gnome-mimeapps.list"); empty when the variable is unset.
std::vector<std::string> CurrentDesktops();

// The per-user configuration folder of zuk ($XDG_CONFIG_HOME/zuk/ or ~/.config/zuk/), not
// created. Ends with "/".
std::string UserConfigFolder();

// The private per-user folder for the wrapper files: $XDG_RUNTIME_DIR/zuk/ when that variable
// is set, else $TMPDIR (or /tmp) + "/zuk-<uid>/". Created with mode 0700 when missing (and
// closed to others when found open). Nothing when it cannot be made, is a symbolic link, is not
// a folder or is not owned by this user. Ends with "/".
std::optional<std::string> PrivateRuntimeFolder();

}  // namespace zuk
