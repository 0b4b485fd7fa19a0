#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/ascii_case.h"

namespace zuk {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Absolute paths only: the base-directory convention says to ignore a relative one.
std::string AbsoluteEnv(const char* name) {
    std::string v = Env(name);
    return !v.empty() && v.front() == '/' ? v : std::string();
}

// $name when it holds an absolute path, else ~/fallback; ends with "/".
std::string BaseFolder(const char* name, const char* fallback) {
    const std::string base = AbsoluteEnv(name);
    return WithTrailingSlash(base.empty() ? WithTrailingSlash(Env("HOME")) + fallback : base);
}

// A real folder (no link) of this user, closed to others; our own folder left open is closed.
bool MakePrivateFolder(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

}  // namespace

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string AppFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return WithTrailingSlash(std::filesystem::current_path(ec).string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::string DataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

std::vector<std::string> SystemDataFolders() {
    std::vector<std::string> folders;
    std::string list = Env("XDG_DATA_DIRS");
    if (list.empty()) list = "/usr/local/share:/usr/share";
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(':', start), list.size());
        const std::string folder = list.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') folders.push_back(WithTrailingSlash(folder));
        start = end + 1;
    }
    return folders;
}

std::vector<std::string> CurrentDesktops() {
    std::vector<std::string> desktops;
    const std::string list = Env("XDG_CURRENT_DESKTOP");
    for (std::size_t start = 0; start < list.size();) {
        const auto end = std::min(list.find(':', start), list.size());
        std::string name = LowerAscii(list.substr(start, end - start));
        if (!name.empty()) desktops.push_back(std::move(name));
        start = end + 1;
    }
    return desktops;
}

std::string UserConfigFolder() {
    return ConfigHome() + "zuk/";
}

std::string SettingsFolder(const std::string& appFolder, const std::string& installFolder) {
    const std::string ini = appFolder + "zuk.ini";
    const bool installed = !installFolder.empty() && appFolder == installFolder;
    if (!installed && (::access(appFolder.c_str(), W_OK) == 0 || ::access(ini.c_str(), F_OK) == 0))
        return appFolder;
    std::string folder = UserConfigFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::optional<std::string> PrivateRuntimeFolder() {
    std::string folder;
    if (const std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR"); !runtime.empty()) {
        folder = WithTrailingSlash(runtime) + "zuk";
    } else {
        std::string tmp = AbsoluteEnv("TMPDIR");
        if (tmp.empty()) tmp = "/tmp";
        folder = WithTrailingSlash(tmp) + "zuk-" + std::to_string(::geteuid());
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!MakePrivateFolder(folder)) return std::nullopt;
    return WithTrailingSlash(folder);
}

}  // namespace zuk
