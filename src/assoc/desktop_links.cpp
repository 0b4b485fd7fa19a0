#include "assoc/desktop_links.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "assoc/desktop_data.h"
#include "assoc/desktop_files.h"
#include "assoc/mime_defaults.h"
#include "assoc/mimeapps_list.h"
#include "platform/ascii_case.h"
#include "platform/files.h"

namespace zuk {
namespace {

constexpr const char* kEntryFile = "applications/zuk.desktop";
constexpr const char* kIconFile = "icons/hicolor/scalable/apps/zuk.svg";
constexpr const char* kPackageFile = "mime/packages/zuk-mime.xml";

std::string CannotWrite(const std::string& path) {
    return "関連付けを書き込めません。\n" + path + "\n書き込みの許可を確かめてください。";
}

// Writes text to path (and its folders) unless it holds that text already (a missing file
// holds none).
std::optional<std::string> WriteIfChanged(const std::string& path, std::string_view text) {
    if (ReadWholeFile(path).value_or("") == text) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!WriteFileAtomically(path, text)) return CannotWrite(path);
    return std::nullopt;
}

// True when path can be written; its folder is made when missing.
bool Writable(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return ReadOnly(path);
}

}  // namespace

DesktopLinks::DesktopLinks(DesktopPlaces places, MimeDatabase& database)
    : places_(std::move(places)), database_(database), types_(database.extensionTypes()) {
    // The player's own package names the types the database lacks until it is installed.
    types_.merge(PackageTypes(kMimePackage));
}

const std::string* DesktopLinks::typeOf(std::string_view extension) const {
    const auto it = types_.find(LowerAscii(std::string(extension)));
    return it == types_.end() ? nullptr : &it->second;
}

std::string DesktopLinks::mimeAppsPath() const {
    return places_.configHome + "mimeapps.list";
}

std::string DesktopLinks::entryPath() const {
    return places_.dataHome + kEntryFile;
}

bool DesktopLinks::needsOwnEntry() const {
    const std::string exec = DesktopExecLine(DesktopEntryText(places_.player));
    return std::ranges::none_of(places_.systemData, [&](const std::string& folder) {
        const auto entry = ReadWholeFile(folder + kEntryFile);
        return entry && DesktopExecLine(*entry) == exec;
    });
}

std::optional<std::string> DesktopLinks::check(bool anyLinked) const {
    std::vector<std::string> paths{places_.savedDefaults, mimeAppsPath()};
    if (anyLinked && needsOwnEntry()) paths.push_back(entryPath());
    for (const std::string& path : paths) {
        if (!Writable(path)) return CannotWrite(path);
    }
    return std::nullopt;
}

std::optional<std::string> DesktopLinks::installPackage(
    const std::vector<std::string>& linkedTypes) {
    const SystemFileTypes known = database_.extensionTypes();
    const bool missing = std::ranges::any_of(linkedTypes, [&](const std::string& type) {
        return std::ranges::none_of(known, [&](const auto& entry) { return entry.second == type; });
    });
    if (!missing) return std::nullopt;
    if (auto problem = WriteIfChanged(places_.dataHome + kPackageFile, kMimePackage))
        return problem;
    return database_.update(places_.dataHome + "mime/");
}

std::optional<std::string> DesktopLinks::installEntry() {
    if (!needsOwnEntry()) return std::nullopt;
    if (auto problem = WriteIfChanged(places_.dataHome + kIconFile, kIconSvg)) return problem;
    return WriteIfChanged(entryPath(), DesktopEntryText(places_.player));
}

std::optional<std::string> DesktopLinks::writeDefaults(const std::vector<std::string>& linked,
                                                       const std::vector<std::string>& released) {
    MimeAppsList list(ReadWholeFile(mimeAppsPath()).value_or(""));
    MimeAppsList saved(ReadWholeFile(places_.savedDefaults).value_or(""));
    for (const std::string& type : linked) LinkMimeType(list, saved, type);
    for (const std::string& type : released) ReleaseMimeType(list, saved, type);
    // What was there before is kept first: a failure after it loses nothing.
    if (auto problem = WriteIfChanged(places_.savedDefaults, saved.text())) return problem;
    return WriteIfChanged(mimeAppsPath(), list.text());
}

std::vector<std::string> DesktopLinks::apply(std::span<const ExtensionLink> extensions) {
    std::set<std::string> linked, released;
    for (const ExtensionLink& e : extensions) {
        if (const std::string* type = typeOf(e.extension))
            (e.linked ? linked : released).insert(*type);
    }
    std::erase_if(released, [&](const std::string& type) { return linked.contains(type); });
    const std::vector<std::string> linkedTypes(linked.begin(), linked.end());
    std::vector<std::string> problems;
    if (!linked.empty()) {
        if (auto problem = installPackage(linkedTypes)) problems.push_back(*problem);
        if (auto problem = installEntry()) {
            problems.push_back(*problem);
            return problems;  // without the entry a default would name nothing
        }
    }
    if (auto problem = writeDefaults(linkedTypes, {released.begin(), released.end()}))
        problems.push_back(*problem);
    return problems;
}

}  // namespace zuk
