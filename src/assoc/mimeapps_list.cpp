#include "assoc/mimeapps_list.h"

#include <algorithm>

namespace zuk {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto start = s.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return s.substr(start, s.find_last_not_of(kBlanks) - start + 1);
}

// The line without its end.
std::string_view Body(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// "[Name]" gives Name; nothing for other lines.
std::optional<std::string> GroupName(std::string_view line) {
    const std::string_view body = Trim(Body(line));
    if (body.size() < 2 || body.front() != '[' || body.back() != ']') return std::nullopt;
    return std::string(body.substr(1, body.size() - 2));
}

// The key of a "key=value" line; nothing for comments and lines without "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
    const std::string_view body = Body(line);
    const auto equals = body.find('=');
    if (body.starts_with('#') || equals == std::string_view::npos) return std::nullopt;
    return Trim(body.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
    const std::string_view body = Body(line);
    return Trim(body.substr(body.find('=') + 1));
}

}  // namespace

bool Blank(std::string_view line) {
    return Trim(Body(line)).empty();
}

MimeAppsList::MimeAppsList(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string group;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size() - 1) + 1;
        Line line{std::string(text.substr(0, end)), group};
        if (auto name = GroupName(line.text)) {
            group = *name;
            line = {std::move(line.text), group, true};
        }
        lines_.push_back(std::move(line));
        text.remove_prefix(end);
    }
}

std::vector<std::size_t> MimeAppsList::keyLines(std::string_view group,
                                                std::string_view key) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.header || line.group != group) continue;
        if (KeyOf(line.text) == key) found.push_back(i);
    }
    return found;
}

std::optional<std::string> MimeAppsList::value(std::string_view group, std::string_view key) const {
    const auto found = keyLines(group, key);
    if (found.empty()) return std::nullopt;
    return std::string(ValueOf(lines_[found.back()].text));
}

std::string MimeAppsList::lineEnd() const {
    const bool crlf = !lines_.empty() && lines_.front().text.ends_with("\r\n");
    return crlf ? "\r\n" : "\n";
}

std::size_t MimeAppsList::insertionPoint(std::string_view group) const {
    const auto header = std::ranges::find_if(
        lines_, [&](const Line& line) { return line.header && line.group == group; });
    auto point = static_cast<std::size_t>(header - lines_.begin()) + 1;
    for (std::size_t i = point; i < lines_.size() && !lines_[i].header; ++i) {
        if (!Blank(lines_[i].text)) point = i + 1;
    }
    return point;
}

void MimeAppsList::setValue(std::string_view group, std::string_view key, std::string_view value) {
    const std::string end = lineEnd();
    const std::string text = std::string(key) + "=" + std::string(value) + end;
    auto found = keyLines(group, key);
    if (!found.empty()) {
        lines_[found.front()].text = text;
        found.erase(found.begin());
        for (std::size_t i = found.size(); i-- > 0;)  // from the back: indices stay valid
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found[i]));
        return;
    }
    // The last line may lack its end; a line added after it must not join it.
    const auto endLine = [&](std::size_t i) {
        if (!lines_[i].text.ends_with('\n')) lines_[i].text += end;
    };
    const bool hasGroup = std::ranges::any_of(
        lines_, [&](const Line& line) { return line.header && line.group == group; });
    if (!hasGroup) {
        if (!lines_.empty()) {
            endLine(lines_.size() - 1);
            if (!Blank(lines_.back().text)) lines_.push_back({end, lines_.back().group});
        }
        lines_.push_back({"[" + std::string(group) + "]" + end, std::string(group), true});
        lines_.push_back({text, std::string(group)});
        return;
    }
    const std::size_t point = insertionPoint(group);
    endLine(point - 1);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(point), {text, std::string(group)});
}

void MimeAppsList::remove(std::string_view group, std::string_view key) {
    const auto found = keyLines(group, key);
    for (std::size_t i = found.size(); i-- > 0;)  // from the back: indices stay valid
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found[i]));
    if (!found.empty()) dropIfEmpty(group);
}

void MimeAppsList::dropIfEmpty(std::string_view group) {
    const auto inGroup = [&](const Line& line) { return line.group == group; };
    if (!std::ranges::all_of(lines_, [&](const Line& line) {
            return !inGroup(line) || line.header || Blank(line.text);
        }))
        return;
    const bool wasLast = !lines_.empty() && inGroup(lines_.back());
    std::erase_if(lines_, inGroup);
    // The blank line that set the group apart from the one before it, when nothing follows.
    while (wasLast && !lines_.empty() && Blank(lines_.back().text)) lines_.pop_back();
}

std::string MimeAppsList::text() const {
    std::string out;
    for (const Line& line : lines_) out += line.text;
    return out;
}

std::vector<std::string> SplitDesktopIds(std::string_view value) {
    std::vector<std::string> ids;
    while (!value.empty()) {
        const auto end = std::min(value.find(';'), value.size());
        const std::string_view id = Trim(value.substr(0, end));
        if (!id.empty()) ids.emplace_back(id);
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return ids;
}

std::string JoinDesktopIds(const std::vector<std::string>& ids) {
    std::string value;
    for (const std::string& id : ids) value += id + ";";
    return value;
}

}  // namespace zuk
