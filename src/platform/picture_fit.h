#pragma once

#include <optional>

namespace zuk {

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size a picture is shown at for the player's own (scale 1) or double (scale 2) size:
// the picture as stored, turned by rotation degrees (a clip filmed upright on a phone is
// stored on its side and marked 90 or 270: shown, its sides are swapped), scaled, and made
// smaller where it would not fit in most, its aspect kept. Never less than a pixel a side.
PictureSize ShownPictureSize(PictureSize stored, int rotation, int scale,
                             std::optional<PictureSize> most = std::nullopt);

}  // namespace zuk
