#pragma once

#include <array>
#include <string_view>

namespace zuk {

// The streams the player opens besides local files, by their URL schemes: http(s), rtsp and
// mms with its variants. Every other protocol the engine knows stays closed to outside input
// (mpv/engine_target.h), so this list is all that zuk plays from outside the file system.
inline constexpr std::array<std::string_view, 6> kStreamSchemes{"http", "https", "rtsp",
                                                                "mms",  "mmsh",  "mmst"};

// True for a URL of one of those schemes ("scheme://", the scheme in any letter case).
bool IsStreamUrl(std::string_view path);

}  // namespace zuk
