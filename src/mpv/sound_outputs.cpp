#include "mpv/sound_outputs.h"

#include <filesystem>
#include <system_error>

namespace zuk {
namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

bool HoldsPcmDevice(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename().string().starts_with("pcm")) return true;
    return false;
}

}  // namespace

std::string SoundOutputs(const std::string& runtimeFolder, const std::string& deviceFolder) {
    std::string outputs;
    const auto add = [&outputs](const char* name) {
        if (!outputs.empty()) outputs += ',';
        outputs += name;
    };
    if (!runtimeFolder.empty() && Exists(std::filesystem::path(runtimeFolder) / "pipewire-0"))
        add("pipewire");
    if (!runtimeFolder.empty() && Exists(std::filesystem::path(runtimeFolder) / "pulse" / "native"))
        add("pulse");
    if (HoldsPcmDevice(deviceFolder)) add("alsa");
    return outputs.empty() ? "null" : outputs;
}

}  // namespace zuk
