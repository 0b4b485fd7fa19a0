#include <gtest/gtest.h>

#include <ostream>

#include "platform/picture_fit.h"

namespace zuk {

void PrintTo(const PictureSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

namespace {

// A phone clip stored 640x360 and marked with each rotation, at the own and the double size.
TEST(PictureFit, AQuarterTurnSwapsTheSidesAtEachSize) {
    struct Case {
        int rotation, scale;
        PictureSize shown;
    } cases[] = {
        {0, 1, {640, 360}},   {90, 1, {360, 640}},  {180, 1, {640, 360}},  {270, 1, {360, 640}},
        {0, 2, {1280, 720}},  {90, 2, {720, 1280}}, {180, 2, {1280, 720}}, {270, 2, {720, 1280}},
        {-90, 1, {360, 640}}, {450, 1, {360, 640}},  // outside 0..359: the same turns
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownPictureSize({640, 360}, c.rotation, c.scale), c.shown)
            << c.rotation << " at " << c.scale;
}

// Too large for the room it has, a picture shrinks to fit it, its aspect kept; one that fits is
// left alone, even a tiny one.
TEST(PictureFit, APictureTooLargeShrinksWithItsAspectKept) {
    struct Case {
        const char* what;
        PictureSize stored;
        int rotation, scale;
        PictureSize most, shown;
    } cases[] = {
        {"fits", {640, 360}, 0, 1, {1160, 918}, {640, 360}},
        {"fits exactly", {1160, 918}, 0, 1, {1160, 918}, {1160, 918}},
        {"too wide", {4096, 720}, 0, 1, {1160, 918}, {1160, 204}},
        {"too high", {640, 2160}, 0, 1, {1160, 918}, {272, 918}},
        {"both, width counts", {4096, 2160}, 0, 1, {1160, 918}, {1160, 612}},
        {"both, height counts", {2160, 4096}, 0, 1, {1160, 918}, {484, 918}},
        {"too high once turned", {4096, 2160}, 90, 1, {1160, 918}, {484, 918}},
        {"too large at double", {640, 480}, 0, 2, {1160, 918}, {1160, 870}},
        {"tiny", {2, 2}, 0, 1, {1160, 918}, {2, 2}},
        {"tiny at double", {2, 2}, 90, 2, {1160, 918}, {4, 4}},
        {"a sliver keeps a pixel", {4096, 2}, 0, 1, {1160, 918}, {1160, 1}},
        {"no room at all", {640, 360}, 0, 1, {0, -52}, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownPictureSize(c.stored, c.rotation, c.scale, c.most), c.shown) << c.what;
}

}  // namespace
}  // namespace zuk
