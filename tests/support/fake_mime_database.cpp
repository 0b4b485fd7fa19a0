#include "support/fake_mime_database.h"

#include <algorithm>

#include "assoc/desktop_files.h"
#include "platform/files.h"

namespace zuk::test {

FakeMimeDatabase::FakeMimeDatabase()
    : types{{".wav", "audio/x-wav"},
            {".aif", "audio/x-aiff"},
            {".aiff", "audio/x-aiff"},
            {".snd", "audio/basic"},
            {".au", "audio/basic"},
            {".avi", "video/x-msvideo"},
            {".mov", "video/quicktime"},
            {".mpg", "video/mpeg"},
            {".mpe", "video/mpeg"},
            {".mpeg", "video/mpeg"},
            {".mp3", "audio/mpeg"},
            {".mp2", "audio/mp2"},
            {".ra", "audio/vnd.rn-realaudio"},
            {".rm", "application/vnd.rn-realmedia"},
            {".rv", "video/vnd.rn-realvideo"},
            {".ram", "application/ram"},
            {".wma", "audio/x-ms-wma"},
            {".asf", "application/vnd.ms-asf"}} {}

bool FakeMimeDatabase::knows(const std::string& type) {
    return std::ranges::any_of(types, [&](const auto& entry) { return entry.second == type; });
}

std::optional<std::string> FakeMimeDatabase::update(const std::string& mimeFolder) {
    updates.push_back(mimeFolder);
    if (failure) return failure;
    if (const auto package = ReadWholeFile(mimeFolder + "packages/zuk-mime.xml"))
        types.merge(PackageTypes(*package));
    return std::nullopt;
}

DesktopPlaces HomePlaces(const TempDir& dir) {
    return {.configHome = dir.file("home/.config/"),
            .desktops = {},
            .dataHome = dir.file("home/.local/share/"),
            .systemData = {dir.file("usr/share/")},
            .savedDefaults = dir.file("home/.config/zuk/mimeapps.bak"),
            .player = dir.file("zuk")};
}

}  // namespace zuk::test
