#include "playback/open_media.h"

#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/local_path.h"
#include "platform/paths.h"
#include "playback/media_info.h"
#include "player/program.h"

namespace zuk {
namespace {

// A local file (an absolute path or a file URL) that cannot be opened for reading: the player
// finds that as well without a wrapper, so a list of dead entries goes by without writing one
// per entry. Relative names and streams are left to the player.
bool NamesDeadLocalFile(const std::string& path) {
    if (const std::optional<std::string> local = FileUrlPath(path)) return !FileExists(*local);
    return path.starts_with('/') && !FileExists(path);
}

std::string WrapperTarget(const Program& p) {
    const std::string current = p.platform.player.fileName();
    const bool holdsFirst =
        current.size() >= 5 && current.compare(current.size() - 5, 5, "1.asx") == 0;
    return p.AsxFolder + (holdsFirst ? "zuk2.asx" : "zuk1.asx");
}

}  // namespace

bool NamesWrappedMedia(std::string_view path) {
    return ContainsIgnoringCase(path, "mp3") || ContainsIgnoringCase(path, "rmp") ||
           ContainsIgnoringCase(path, "wav");
}

bool IsWrapperFile(std::string_view mediaFile, const std::string& asxFolder) {
    if (asxFolder.empty()) return false;
    return EqualIgnoringCase(mediaFile, asxFolder + "zuk1.asx") ||
           EqualIgnoringCase(mediaFile, asxFolder + "zuk2.asx");
}

std::string PlayingPath(const Program& p) {
    const std::string file = p.platform.player.fileName();
    return IsWrapperFile(file, p.AsxFolder) ? p.WrappedFile : file;
}

std::string AsxWrapperText(const MediaInfo& info, const std::string& path) {
    std::string text;
    const auto line = [&text](std::string_view a, std::string_view b = {},
                              std::string_view c = {}) {
        text.append(a).append(b).append(c).append("\r\n");
    };
    line("<ASX version = \"3.0\">");
    line("<title>", info.Album, "</title>");
    line("<entry>");
    line("<title>", info.Title, "</title>");
    line("<author>", info.Artist, "</author>");
    line("<copyright>", info.Comment, "</copyright>");
    line("<Ref href = \"", path, "\" />");
    line("</entry>");
    line("</asx>");
    return text;
}

void PlayThroughAsx(Program& p, const std::string& path) {
    PlayerControl& player = p.platform.player;
    player.stop();
    // The wrapper folder is private to this user; when it cannot be had, play the file itself.
    p.AsxFolder = PrivateRuntimeFolder().value_or(std::string());
    p.WrappedInfo = ReadMediaInfo(path);
    if (!p.AsxFolder.empty()) {
        const std::string target = WrapperTarget(p);
        // Written beside and renamed over: a link planted under the wrapper's name is replaced,
        // never followed. Rewritten on every open, so never worth waiting for the disk.
        if (WriteFileAtomically(target, AsxWrapperText(p.WrappedInfo, path), LinkRule::Replace,
                                Durability::NoSync)) {
            player.setFileName(target);
            return;
        }
    }
    player.setFileName(path);
}

void OpenMedia(Program& p, const std::string& path) {
    if (!NamesWrappedMedia(path) || NamesDeadLocalFile(path)) {
        p.platform.player.setFileName(path);
        return;
    }
    p.WrappedFile = path;
    PlayThroughAsx(p, path);
}

}  // namespace zuk
