#include "assoc/mime_defaults.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zuk {
namespace {

constexpr std::array kGroups{kDefaultApplications, kAddedAssociations, kRemovedAssociations};

std::vector<std::string> Ids(const MimeAppsList& list, std::string_view group,
                             std::string_view type) {
    return SplitDesktopIds(list.value(group, type).value_or(""));
}

// Writes ids as the type's list in group; an empty list takes the key out.
void SetIds(MimeAppsList& list, std::string_view group, std::string_view type,
            const std::vector<std::string>& ids) {
    if (ids.empty()) {
        list.remove(group, type);
    } else {
        list.setValue(group, type, JoinDesktopIds(ids));
    }
}

enum class Player { First, Out };

// ids with the player first, or without it.
std::vector<std::string> WithPlayer(std::vector<std::string> ids, Player player) {
    std::erase(ids, std::string(kDesktopId));
    if (player == Player::First) ids.insert(ids.begin(), std::string(kDesktopId));
    return ids;
}

bool PlayerFirst(const std::vector<std::string>& ids) {
    return !ids.empty() && ids.front() == kDesktopId;
}

bool HasPlayer(const std::vector<std::string>& ids) {
    return std::ranges::find(ids, kDesktopId) != ids.end();
}

// The group of saved that keeps the keys of one group of a list. Those of mimeapps.list have
// the group's own name: the first saved files held its defaults alone.
std::string SavedGroup(const NamedMimeApps& named, std::string_view group) {
    if (named.file == kMimeAppsFile) return std::string(group);
    return named.file + " " + std::string(group);
}

bool AnythingSaved(const UserMimeApps& lists, const MimeAppsList& saved, std::string_view type) {
    return std::ranges::any_of(lists, [&](const NamedMimeApps& named) {
        return std::ranges::any_of(kGroups, [&](std::string_view group) {
            return saved.value(SavedGroup(named, group), type).has_value();
        });
    });
}

void Forget(const UserMimeApps& lists, MimeAppsList& saved, std::string_view type) {
    for (const NamedMimeApps& named : lists) {
        for (const std::string_view group : kGroups) saved.remove(SavedGroup(named, group), type);
    }
}

// The edits of one type in one list, each key's former value kept in saved the first time.
class TypeEditor {
  public:
    TypeEditor(NamedMimeApps& named, MimeAppsList& saved, std::string_view type)
        : named_(named), saved_(saved), type_(type) {}

    std::vector<std::string> ids(std::string_view group) const {
        return Ids(named_.list, group, type_);
    }
    // What the key held before the link; nothing when the link did not change it.
    std::optional<std::string> before(std::string_view group) const {
        return saved_.value(SavedGroup(named_, group), type_);
    }
    // An emptied list stays as an empty value, which every reader takes for no list: the line
    // keeps its place for the value the release puts back.
    void link(std::string_view group, const std::vector<std::string>& ids) {
        const std::string kept = SavedGroup(named_, group);
        if (!saved_.value(kept, type_))
            saved_.setValue(kept, type_, named_.list.value(group, type_).value_or(""));
        named_.list.setValue(group, type_, JoinDesktopIds(ids));
    }
    void release(std::string_view group, const std::vector<std::string>& ids) {
        SetIds(named_.list, group, type_, ids);
    }
    // Gives the key back the value kept when it was linked.
    void restore(std::string_view group, const std::string& value) {
        if (value.empty()) {
            named_.list.remove(group, type_);
        } else {
            named_.list.setValue(group, type_, value);
        }
    }
    // Restores the key when it still holds what the link made of its value.
    bool restoreIfLinked(std::string_view group, Player player) {
        const auto value = before(group);
        if (!value || ids(group) != WithPlayer(SplitDesktopIds(*value), player)) return false;
        restore(group, *value);
        return true;
    }
    bool ownList() const { return named_.file == kMimeAppsFile; }

  private:
    NamedMimeApps& named_;
    MimeAppsList& saved_;
    std::string_view type_;
};

void LinkIn(TypeEditor list) {
    const auto defaults = list.ids(kDefaultApplications);
    if (list.ownList()) {
        if (!PlayerFirst(defaults))
            list.link(kDefaultApplications, WithPlayer(defaults, Player::First));
        const auto added = list.ids(kAddedAssociations);
        if (!PlayerFirst(added)) list.link(kAddedAssociations, WithPlayer(added, Player::First));
    } else if (!defaults.empty() && !PlayerFirst(defaults)) {
        list.link(kDefaultApplications, {});
    }
    const auto removed = list.ids(kRemovedAssociations);
    if (HasPlayer(removed)) list.link(kRemovedAssociations, WithPlayer(removed, Player::Out));
}

// playerWasDefault: the player was the type's default when the release began.
void ReleaseIn(TypeEditor list, bool playerWasDefault) {
    const auto defaults = list.ids(kDefaultApplications);
    const auto savedDefault = list.before(kDefaultApplications);
    if (PlayerFirst(defaults)) {
        if (savedDefault) {
            list.restore(kDefaultApplications, *savedDefault);
        } else {
            list.release(kDefaultApplications, WithPlayer(defaults, Player::Out));
        }
    } else if (defaults.empty() && savedDefault) {
        // A session's default that stepped aside comes back, but not over a choice the user
        // made since: then only the empty value the link left goes.
        if (playerWasDefault) {
            list.restore(kDefaultApplications, *savedDefault);
        } else {
            list.release(kDefaultApplications, {});
        }
    }
    if (!list.restoreIfLinked(kAddedAssociations, Player::First)) {
        const auto added = list.ids(kAddedAssociations);
        if (HasPlayer(added)) list.release(kAddedAssociations, WithPlayer(added, Player::Out));
    }
    list.restoreIfLinked(kRemovedAssociations, Player::Out);
}

}  // namespace

std::vector<std::string> MimeAppsFiles(const std::vector<std::string>& desktops) {
    std::vector<std::string> files;
    for (const std::string& desktop : desktops) {
        std::string file = desktop + "-" + std::string(kMimeAppsFile);
        if (std::ranges::find(files, file) == files.end()) files.push_back(std::move(file));
    }
    files.emplace_back(kMimeAppsFile);
    return files;
}

bool PlayerIsDefault(const UserMimeApps& lists, std::string_view type) {
    for (const NamedMimeApps& named : lists) {
        const auto ids = Ids(named.list, kDefaultApplications, type);
        if (!ids.empty()) return ids.front() == kDesktopId;
    }
    return false;
}

void LinkMimeType(UserMimeApps& lists, MimeAppsList& saved, std::string_view type) {
    // A link that makes the player the default starts a new record of what it changes.
    if (!PlayerIsDefault(lists, type)) Forget(lists, saved, type);
    for (NamedMimeApps& named : lists) LinkIn({named, saved, type});
}

void ReleaseMimeType(UserMimeApps& lists, MimeAppsList& saved, std::string_view type) {
    const bool playerWasDefault = PlayerIsDefault(lists, type);
    if (!playerWasDefault && !AnythingSaved(lists, saved, type)) return;
    for (NamedMimeApps& named : lists) ReleaseIn({named, saved, type}, playerWasDefault);
    Forget(lists, saved, type);
}

}  // namespace zuk
