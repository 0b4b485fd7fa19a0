#include "assoc/desktop_links.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "assoc/desktop_data.h"
#include "assoc/desktop_files.h"
#include "assoc/mimeapps_list.h"
#include "platform/ascii_case.h"
#include "platform/files.h"

namespace zuk {
namespace {

constexpr const char* kEntryFile = "applications/zuk.desktop";
constexpr const char* kIconFile = "icons/hicolor/scalable/apps/zuk.svg";
constexpr const char* kMimeFolder = "mime/";
constexpr const char* kPackageFile = "mime/packages/zuk-mime.xml";
// A file that update-mime-database writes into the folder it rebuilds.
constexpr const char* kMimeCache = "mime/mime.cache";

std::string CannotWrite(const std::string& path) {
    return "関連付けを書き込めません。\n" + path + "\n書き込みの許可を確かめてください。";
}

// Adds the writing of text to path unless the file holds that text already (a missing file
// holds none).
void AddIfChanged(std::vector<FileChange>& changes, const std::string& path,
                  std::string_view text) {
    if (ReadWholeFile(path).value_or("") != text) changes.push_back({path, std::string(text)});
}

// True when path can be written once its missing folders are made; nothing is made.
bool Writable(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::path existing = folder;
    while (!NameExists(existing.string()) && existing.has_relative_path())
        existing = existing.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(existing, ec)) return false;  // a file on the way
    if (existing == folder) return ReadOnly(path);
    return ::access(existing.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> Write(const FileChange& change) {
    std::error_code ec;
    if (!change.text) {
        std::filesystem::remove(change.path, ec);
        return ec ? std::optional(CannotWrite(change.path)) : std::nullopt;
    }
    std::filesystem::create_directories(std::filesystem::path(change.path).parent_path(), ec);
    if (!WriteFileAtomically(change.path, *change.text)) return CannotWrite(change.path);
    return std::nullopt;
}

// Writes the changes in order up to the first that fails.
std::optional<std::string> WriteAll(const std::vector<FileChange>& changes) {
    for (const FileChange& change : changes) {
        if (auto problem = Write(change)) return problem;
    }
    return std::nullopt;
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

UserMimeApps DesktopLinks::readLists() const {
    UserMimeApps lists;
    for (std::string& file : MimeAppsFiles(places_.desktops)) {
        MimeAppsList list(ReadWholeFile(places_.configHome + file).value_or(""));
        lists.push_back({std::move(file), std::move(list)});
    }
    return lists;
}

bool DesktopLinks::playerIsDefault(std::string_view type) const {
    return PlayerIsDefault(readLists(), type);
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

std::vector<FileChange> DesktopLinks::entryChanges(bool anyLinked) const {
    std::vector<FileChange> changes;
    if (anyLinked && needsOwnEntry()) {
        AddIfChanged(changes, places_.dataHome + kIconFile, kIconSvg);
        AddIfChanged(changes, entryPath(), DesktopEntryText(places_.player));
        return changes;
    }
    // The entry of a copy of the player that is gone (a portable folder deleted since) would
    // hide the installed player's entry, which has the same name: it goes.
    const auto entry = ReadWholeFile(entryPath());
    if (!entry) return changes;
    const std::string exec = DesktopExecLine(*entry);
    const std::string program = DesktopExecProgram(exec);
    if (program.starts_with('/') && !NameExists(program) &&
        exec == DesktopExecLine(DesktopEntryText(program)))
        changes.push_back({entryPath(), std::nullopt});
    return changes;
}

std::vector<FileChange> DesktopLinks::defaultChanges(
    const std::vector<std::string>& linked, const std::vector<std::string>& released) const {
    UserMimeApps lists = readLists();
    MimeAppsList saved(ReadWholeFile(places_.savedDefaults).value_or(""));
    std::vector<std::string> before{saved.text()};
    for (const NamedMimeApps& named : lists) before.push_back(named.list.text());
    for (const std::string& type : linked) LinkMimeType(lists, saved, type);
    for (const std::string& type : released) ReleaseMimeType(lists, saved, type);
    // What was there before is kept first: a failure after it loses nothing. A list is written
    // only when edited: one bindra has no business with stays as it is, byte-order mark and all.
    std::vector<FileChange> changes;
    if (saved.text() != before[0]) changes.push_back({places_.savedDefaults, saved.text()});
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].list.text() != before[i + 1])
            changes.push_back({places_.configHome + lists[i].file, lists[i].list.text()});
    }
    return changes;
}

DesktopLinks::Plan DesktopLinks::plan(std::span<const ExtensionChoice> extensions) const {
    std::set<std::string> linked, released;
    for (const ExtensionChoice& e : extensions) {
        if (const std::string* type = typeOf(e.extension))
            (e.linked ? linked : released).insert(*type);
    }
    std::erase_if(released, [&](const std::string& type) { return linked.contains(type); });
    Plan plan;
    plan.installPackage = std::ranges::any_of(
        linked, [&](const std::string& type) { return !database_.knows(type); });
    if (plan.installPackage)
        AddIfChanged(plan.package, places_.dataHome + kPackageFile, kMimePackage);
    plan.entry = entryChanges(!linked.empty());
    plan.defaults =
        defaultChanges({linked.begin(), linked.end()}, {released.begin(), released.end()});
    return plan;
}

std::optional<std::string> DesktopLinks::check(std::span<const ExtensionChoice> extensions) const {
    const Plan plan = this->plan(extensions);
    std::vector<std::string> paths;
    const auto add = [&](const std::vector<FileChange>& changes) {
        for (const FileChange& change : changes) paths.push_back(change.path);
    };
    add(plan.package);
    if (plan.installPackage) paths.push_back(places_.dataHome + kMimeCache);
    add(plan.entry);
    add(plan.defaults);
    for (const std::string& path : paths) {
        if (!Writable(path)) return CannotWrite(path);
    }
    return std::nullopt;
}

std::vector<std::string> DesktopLinks::apply(std::span<const ExtensionChoice> extensions) {
    const Plan plan = this->plan(extensions);
    std::vector<std::string> problems;
    if (plan.installPackage) {
        if (auto problem = WriteAll(plan.package)) {
            problems.push_back(*problem);
        } else if (auto failed = database_.update(places_.dataHome + kMimeFolder)) {
            problems.push_back(*failed);
        }
    }
    if (auto problem = WriteAll(plan.entry)) {
        problems.push_back(*problem);
        return problems;  // without the entry a default would name nothing
    }
    if (auto problem = WriteAll(plan.defaults)) problems.push_back(*problem);
    return problems;
}

}  // namespace zuk
