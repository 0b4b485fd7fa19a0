#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuk {
namespace {

bool QuarterTurned(int rotation) {
    return ((rotation % 180) + 180) % 180 == 90;
}

// picture made just small enough for most, the sides rounded to whole pixels.
PictureSize Within(PictureSize picture, PictureSize most) {
    if (picture.width <= most.width && picture.height <= most.height) return picture;
    const double factor = std::min(static_cast<double>(most.width) / picture.width,
                                   static_cast<double>(most.height) / picture.height);
    return {static_cast<int>(std::lround(picture.width * factor)),
            static_cast<int>(std::lround(picture.height * factor))};
}

}  // namespace

PictureSize ShownPictureSize(PictureSize stored, int rotation, int scale,
                             std::optional<PictureSize> most) {
    if (QuarterTurned(rotation)) std::swap(stored.width, stored.height);
    PictureSize shown{std::max(1, stored.width) * scale, std::max(1, stored.height) * scale};
    if (most) shown = Within(shown, {std::max(1, most->width), std::max(1, most->height)});
    return {std::max(1, shown.width), std::max(1, shown.height)};
}

}  // namespace zuk
