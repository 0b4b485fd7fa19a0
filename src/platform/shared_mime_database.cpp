#include "platform/shared_mime_database.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/files.h"

extern char** environ;

namespace zuk {
namespace {

constexpr const char* kUpdateProgram = "update-mime-database";

// The fields of a line split at ":".
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto colon = line.find(':');
        fields.push_back(line.substr(0, colon));
        if (colon == std::string_view::npos) return fields;
        line.remove_prefix(colon + 1);
    }
}

// The extension of a "*.ext" pattern with nothing else wild in it.
std::optional<std::string> PatternExtension(std::string_view pattern) {
    if (!pattern.starts_with("*.") || pattern.size() == 2) return std::nullopt;
    if (pattern.find_first_of("*?[", 1) != std::string_view::npos) return std::nullopt;
    return LowerAscii(std::string(pattern.substr(1)));
}

}  // namespace

SystemFileTypes ParseMimeGlobs(std::string_view text) {
    std::map<std::string, std::pair<int, std::string>> best;
    while (!text.empty()) {
        const auto newline = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(std::min(newline + 1, text.size()));
        if (line.starts_with('#')) continue;
        const auto fields = Fields(line);
        int weight = 0;
        if (fields.size() < 3 || fields[1].empty()) continue;
        const auto [end, error] =
            std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), weight);
        const auto extension = PatternExtension(fields[2]);
        if (error != std::errc() || end != fields[0].data() + fields[0].size() || !extension)
            continue;
        const auto [it, added] = best.try_emplace(*extension, weight, std::string(fields[1]));
        if (!added && weight > it->second.first) it->second = {weight, std::string(fields[1])};
    }
    SystemFileTypes types;
    for (auto& [extension, entry] : best) types.emplace(extension, std::move(entry.second));
    return types;
}

SharedMimeDatabase::SharedMimeDatabase(std::vector<std::string> mimeFolders)
    : mimeFolders_(std::move(mimeFolders)) {}

SystemFileTypes SharedMimeDatabase::extensionTypes() {
    SystemFileTypes types;
    for (const std::string& folder : mimeFolders_) {
        if (const auto text = ReadWholeFile(folder + "globs2")) types.merge(ParseMimeGlobs(*text));
    }
    return types;
}

bool SharedMimeDatabase::knows(const std::string& type) {
    // "types" lists every type of a folder's database, one a line.
    return std::ranges::any_of(mimeFolders_, [&](const std::string& folder) {
        const std::string text = "\n" + ReadWholeFile(folder + "types").value_or("") + "\n";
        return text.find("\n" + type + "\n") != std::string::npos;
    });
}

std::optional<std::string> SharedMimeDatabase::update(const std::string& mimeFolder) {
    std::string program(kUpdateProgram);
    std::string folder = mimeFolder;
    char* argv[] = {program.data(), folder.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, kUpdateProgram, nullptr, nullptr, argv, environ);
    if (rc == ENOENT) {
        return std::string(kUpdateProgram) +
               " が見つからないため、ファイルの種類を登録できません。shared-mime-info "
               "をインストールしてください。";
    }
    if (rc != 0) return std::string(kUpdateProgram) + " を起動できません。";
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::string(kUpdateProgram) + " の終了を確かめられません。";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    return std::string(kUpdateProgram) + " が失敗しました。(" + mimeFolder + ")";
}

}  // namespace zuk
