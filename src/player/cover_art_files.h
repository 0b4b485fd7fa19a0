#pragma once

#include <optional>
#include <string>

namespace zuk {

// The cover art files that the desktop's media controls show, in the private runtime folder:
// one a track, named after the process and the track ("cover-<pid>-<track>.jpg"), so that two
// zuk running at once never share one, and a desktop that keeps pictures by their address
// takes each track's anew.

// Where the cover of this process's track goes; nothing without a private runtime folder.
std::optional<std::string> CoverArtFile(int track);

// Removes what the cover files of processes that have ended left behind (a crash or a kill
// leaves them), the unfinished work beside them included, and any of this process's.
void RemoveCoverArtOfEndedRuns();

}  // namespace zuk
