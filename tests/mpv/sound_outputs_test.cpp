#include "mpv/sound_outputs.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace zuk {
namespace {

// Only the outputs that are there are tried (each one missing would print its library's
// errors); none there is silent playback.
TEST(SoundOutputs, NamesOnlyThoseThere) {
    test::TempDir runtime;
    test::TempDir devices;
    EXPECT_EQ(SoundOutputs(runtime.path(), devices.path()), "null");
    EXPECT_EQ(SoundOutputs("", devices.path() + "missing"), "null");
    devices.write("controlC0", "");
    devices.write("timer", "");
    EXPECT_EQ(SoundOutputs(runtime.path(), devices.path()), "null");
    devices.write("pcmC0D0p", "");
    EXPECT_EQ(SoundOutputs(runtime.path(), devices.path()), "alsa");
    runtime.write("pulse/native", "");
    EXPECT_EQ(SoundOutputs(runtime.path(), devices.path()), "pulse,alsa");
    runtime.write("pipewire-0", "");
    EXPECT_EQ(SoundOutputs(runtime.path(), devices.path()), "pipewire,pulse,alsa");
    EXPECT_EQ(SoundOutputs("", devices.path()), "alsa");
}

}  // namespace
}  // namespace zuk
