#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuk {

// The local path a "file://" URL names, percent-decoded ("file:///a%20b.mp3" gives "/a b.mp3";
// the host may be empty or "localhost"). Nothing for any other text, for a URL of another host,
// and for one whose decoded path would hold a NUL.
std::optional<std::string> FileUrlPath(std::string_view text);

// What a path given from outside (the command line) names, independent of the current folder:
// a file URL as its local path, a relative path made absolute against currentFolder and freed
// of "." and ".." steps; an absolute path, a URL of another scheme and "" stay as they are.
std::string AbsoluteFrom(const std::string& text, const std::string& currentFolder);

}  // namespace zuk
