#include "player/cover_art_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/paths.h"

namespace zuk {
namespace {

constexpr std::string_view kPrefix = "cover-";

// Whether a process of that id runs (one of another user's counts too).
bool Runs(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The process a cover file name names ("cover-<pid>-..."), or 0 for another name.
pid_t ProcessOf(std::string_view name) {
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    return error == std::errc() && end != name.data() + name.size() && *end == '-' ? pid : 0;
}

}  // namespace

std::optional<std::string> CoverArtFile(int track) {
    const std::optional<std::string> folder = PrivateRuntimeFolder();
    if (!folder) return std::nullopt;
    return *folder + std::string(kPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(track) + ".jpg";
}

void RemoveCoverArtOfEndedRuns() {
    namespace fs = std::filesystem;
    const std::optional<std::string> folder = PrivateRuntimeFolder();
    if (!folder) return;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error)) {
        const pid_t pid = ProcessOf(entry.path().filename().native());
        if (pid > 0 && (pid == ::getpid() || !Runs(pid))) fs::remove_all(entry.path(), error);
    }
}

}  // namespace zuk
