#pragma once

#include <string>
#include <vector>

#include "assoc/desktop_links.h"
#include "platform/mime_database.h"
#include "support/temp_dir.h"

namespace zuk::test {

// A MIME database that knows the types it is given; an update adds the types of the package
// files in the folder (as the real tool would) unless told to fail.
class FakeMimeDatabase : public MimeDatabase {
  public:
    // The types a Debian system's database gives the extensions of the player.
    FakeMimeDatabase();

    SystemFileTypes types;
    std::vector<std::string> updates;    // the folders updated, in order
    std::optional<std::string> failure;  // the reason every update gives, when set

    SystemFileTypes extensionTypes() override { return types; }
    bool knows(const std::string& type) override;
    std::optional<std::string> update(const std::string& mimeFolder) override;
};

// Desktop places inside dir: "home/.config/", "home/.local/share/", a system data folder
// "usr/share/", the saved defaults in "home/.config/zuk/mimeapps.bak" and the player "zuk".
DesktopPlaces HomePlaces(const TempDir& dir);

}  // namespace zuk::test
