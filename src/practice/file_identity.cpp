#include "practice/file_identity.h"

#include <algorithm>
#include <vector>

#include "platform/local_path.h"
#include "playback/media_source.h"

namespace zuk {

std::uint64_t HeadHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    const std::string local = FileUrlPath(path).value_or(path);
    if (!local.starts_with('/')) return std::nullopt;
    FileSource source(local);
    if (!source.isOpen()) return std::nullopt;
    std::vector<char> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(source.size(), kIdentityHeadBytes)));
    if (!source.read(0, head)) return std::nullopt;
    return FileIdentity{source.size(), HeadHash({head.data(), head.size()})};
}

}  // namespace zuk
