#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes_registry.h"
#include "platform/mime_database.h"

namespace zuk {

// Where the desktop keeps what bindra changes there. Folders end with "/".
struct DesktopPlaces {
    std::string configHome;               // $XDG_CONFIG_HOME: mimeapps.list
    std::string dataHome;                 // $XDG_DATA_HOME: applications/, mime/, icons/
    std::vector<std::string> systemData;  // $XDG_DATA_DIRS: an installed player's entry
    std::string savedDefaults;            // the defaults the types had before they were linked
    std::string player;                   // the full path of the player beside bindra
};

// One extension and whether its file type is the player's after the registry was written.
struct ExtensionLink {
    std::string_view extension;
    bool linked;
};

// The desktop's side of the links: the player's desktop entry and icon, a MIME package for
// the player's types the database lacks, and the default applications in mimeapps.list. A type
// that several extensions share is linked while one of them is, released when none is.
class DesktopLinks {
  public:
    DesktopLinks(DesktopPlaces places, MimeDatabase& database);

    // The desktop's type of each extension it knows, the player's own ones included.
    const SystemFileTypes& types() const { return types_; }
    // The desktop's type of an extension (".mp3"); nullptr when it has none.
    const std::string* typeOf(std::string_view extension) const;
    // Why the links could not be written, checked before anything is: a folder or file that
    // cannot be written. anyLinked: some extension is to be linked (the entry is needed then).
    std::optional<std::string> check(bool anyLinked) const;
    // Links and releases the types of the extensions; the problems met, for the user (empty:
    // all went well). A failed step leaves the files of the later ones as they were.
    std::vector<std::string> apply(std::span<const ExtensionLink> extensions);

  private:
    std::string mimeAppsPath() const;
    std::string entryPath() const;
    // True when no entry the system has runs the player beside bindra.
    bool needsOwnEntry() const;
    std::optional<std::string> installPackage(const std::vector<std::string>& linkedTypes);
    std::optional<std::string> installEntry();
    std::optional<std::string> writeDefaults(const std::vector<std::string>& linked,
                                             const std::vector<std::string>& released);

    DesktopPlaces places_;
    MimeDatabase& database_;
    SystemFileTypes types_;
};

}  // namespace zuk
