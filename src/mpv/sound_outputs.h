#pragma once

#include <string>

namespace zuk {

// The engine's sound outputs ("ao") to try, in order: a PipeWire or PulseAudio server whose
// socket lies in runtimeFolder ($XDG_RUNTIME_DIR), then ALSA when deviceFolder (/dev/snd) holds
// a PCM device; "null" (silent playback) when none is there. Trying an output that is not
// there fills the terminal with its library's errors, so only those present are named.
std::string SoundOutputs(const std::string& runtimeFolder, const std::string& deviceFolder);

}  // namespace zuk
