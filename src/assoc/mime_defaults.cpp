#include "assoc/mime_defaults.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zuk {
namespace {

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

// ids without the player, the player first when first is set.
std::vector<std::string> WithPlayer(std::vector<std::string> ids, bool first) {
    std::erase(ids, std::string(kDesktopId));
    if (first) ids.insert(ids.begin(), std::string(kDesktopId));
    return ids;
}

bool PlayerIsDefault(const MimeAppsList& list, std::string_view type) {
    const auto ids = Ids(list, kDefaultApplications, type);
    return !ids.empty() && ids.front() == kDesktopId;
}

}  // namespace

void LinkMimeType(MimeAppsList& list, MimeAppsList& saved, std::string_view type) {
    if (!PlayerIsDefault(list, type)) {
        saved.setValue(kDefaultApplications, type,
                       list.value(kDefaultApplications, type).value_or(""));
        SetIds(list, kDefaultApplications, type,
               WithPlayer(Ids(list, kDefaultApplications, type), true));
    }
    const auto added = Ids(list, kAddedAssociations, type);
    if (added.empty() || added.front() != kDesktopId)
        SetIds(list, kAddedAssociations, type, WithPlayer(added, true));
    const auto removed = Ids(list, kRemovedAssociations, type);
    if (std::ranges::find(removed, kDesktopId) != removed.end())
        SetIds(list, kRemovedAssociations, type, WithPlayer(removed, false));
}

void ReleaseMimeType(MimeAppsList& list, const MimeAppsList& saved, std::string_view type) {
    const auto previous = saved.value(kDefaultApplications, type);
    if (!previous) return;
    if (PlayerIsDefault(list, type)) {
        if (previous->empty()) {
            list.remove(kDefaultApplications, type);
        } else {
            list.setValue(kDefaultApplications, type, *previous);
        }
    }
    const auto added = Ids(list, kAddedAssociations, type);
    if (std::ranges::find(added, kDesktopId) != added.end())
        SetIds(list, kAddedAssociations, type, WithPlayer(added, false));
}

}  // namespace zuk
