#include "mpv/engine_target.h"

#include "platform/ascii_case.h"
#include "platform/local_path.h"

namespace zuk {

std::string EngineTarget(const std::string& path, const std::string& baseFolder) {
    if (auto local = FileUrlPath(path)) return *local;
    if (IsStreamUrl(path) || path.starts_with('/')) return path;
    return (baseFolder.empty() ? std::string("./") : baseFolder) + path;
}

bool IsAsxName(const std::string& path) {
    return EndsWithIgnoringCase(path, ".asx");
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace zuk
