#pragma once

#include <optional>
#include <string>

#include "platform/classes_registry.h"

namespace zuk {

// The desktop's shared MIME database: which type a file name has, and its rebuilding after a
// package of types was added.
class MimeDatabase {
  public:
    virtual ~MimeDatabase() = default;
    // The type of each extension that the database names by a "*.ext" pattern: ".mp3" ->
    // "audio/mpeg", extensions in lower case.
    virtual SystemFileTypes extensionTypes() = 0;
    // True when the database has the type, however its files are recognised (by name or by
    // content).
    virtual bool knows(const std::string& type) = 0;
    // Rebuilds the database in mimeFolder (".../mime/") from the package files in its
    // "packages" folder; the reason, for the user, when it could not be done.
    virtual std::optional<std::string> update(const std::string& mimeFolder) = 0;
};

}  // namespace zuk
