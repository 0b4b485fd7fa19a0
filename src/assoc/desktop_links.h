#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assoc/mime_defaults.h"
#include "assoc/registry_writer.h"
#include "platform/classes_registry.h"
#include "platform/mime_database.h"

namespace zuk {

// Where the desktop keeps what bindra changes there. Folders end with "/".
struct DesktopPlaces {
    std::string configHome;               // $XDG_CONFIG_HOME: mimeapps.list and the session's own
    std::vector<std::string> desktops;    // the session's desktops, lower case, most specific first
    std::string dataHome;                 // $XDG_DATA_HOME: applications/, mime/, icons/
    std::vector<std::string> systemData;  // $XDG_DATA_DIRS: an installed player's entry
    std::string savedDefaults;            // the defaults the types had before they were linked
    std::string player;                   // the full path of the player beside bindra
};

// One file that the links write (text) or remove (nothing).
struct FileChange {
    std::string path;
    std::optional<std::string> text;
};

// The desktop's side of the links: the player's desktop entry and icon, a MIME package for
// the player's types the database lacks, and the default applications in the user's lists. A
// type that several extensions share is linked while one of them is, released when none is.
class DesktopLinks {
  public:
    DesktopLinks(DesktopPlaces places, MimeDatabase& database);

    // The desktop's type of each extension it knows, the player's own ones included.
    const SystemFileTypes& types() const { return types_; }
    // The desktop's type of an extension (".mp3"); nullptr when it has none.
    const std::string* typeOf(std::string_view extension) const;
    // True when the desktop opens files of the type with the player now.
    bool playerIsDefault(std::string_view type) const;
    // Why the links could not be written, checked before anything is: the first file among
    // those that apply would write or remove that cannot be.
    std::optional<std::string> check(std::span<const ExtensionChoice> extensions) const;
    // Links and releases the types of the extensions; the problems met, for the user (empty:
    // all went well). A failed step leaves the files of the later ones as they were.
    std::vector<std::string> apply(std::span<const ExtensionChoice> extensions);

  private:
    // What an apply changes, each part in the order it is written; only files that change.
    struct Plan {
        bool installPackage = false;  // the package is written and the database rebuilt
        std::vector<FileChange> package, entry, defaults;
    };

    Plan plan(std::span<const ExtensionChoice> extensions) const;
    std::vector<FileChange> entryChanges(bool anyLinked) const;
    std::vector<FileChange> defaultChanges(const std::vector<std::string>& linked,
                                           const std::vector<std::string>& released) const;
    UserMimeApps readLists() const;
    std::string entryPath() const;
    // True when no entry the system has runs the player beside bindra.
    bool needsOwnEntry() const;

    DesktopPlaces places_;
    MimeDatabase& database_;
    SystemFileTypes types_;
};

}  // namespace zuk
