#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/mime_database.h"

namespace zuk {

// The types of a "globs2" file of the MIME database: lines "weight:type:pattern[:flags]".
// Only patterns "*.ext" count; of the types one extension has, the one with the highest weight
// wins, the first one listed among equals (the order the desktop picks by name alone).
SystemFileTypes ParseMimeGlobs(std::string_view text);

// The database in the "mime" folders of the user's and the system's data folders, rebuilt by
// the update-mime-database program of shared-mime-info.
class SharedMimeDatabase : public MimeDatabase {
  public:
    // mimeFolders: the ".../mime/" folders, the one whose types win first.
    explicit SharedMimeDatabase(std::vector<std::string> mimeFolders);

    SystemFileTypes extensionTypes() override;
    bool knows(const std::string& type) override;
    std::optional<std::string> update(const std::string& mimeFolder) override;

  private:
    std::vector<std::string> mimeFolders_;
};

}  // namespace zuk
