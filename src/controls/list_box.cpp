#include "controls/list_box.h"

#include <algorithm>
#include <stdexcept>

namespace zuk {

bool ListBox::add(std::string_view text) {
    if (full()) return false;
    items_.push_back(text);
    selected_.push_back(0);
    notify(Change::Kind::Inserted, count() - 1, count() - 1);
    return true;
}

int ListBox::addMany(TextList texts) {
    const int room = kMaxEntries - count();
    const int n = std::min(room, texts.size());
    if (n <= 0) return 0;
    const int first = count();
    // A list read into an empty list box becomes its storage as it is.
    if (items_.empty() && n == texts.size())
        items_ = std::move(texts);
    else
        items_.append(texts, n);
    selected_.resize(static_cast<std::size_t>(items_.size()), 0);
    notify(Change::Kind::Inserted, first, count() - 1);
    return n;
}

void ListBox::insert(int index, std::string_view text) {
    if (full() || index < 0 || index > count()) return;
    items_.insert(index, text);
    selected_.insert(selected_.begin() + index, 0);
    if (current_ >= index) ++current_;
    notify(Change::Kind::Inserted, index, index);
}

void ListBox::remove(int index) {
    if (index < 0 || index >= count()) return;
    items_.erase(index);
    selected_.erase(selected_.begin() + index);
    if (current_ > index) --current_;
    clampCurrent();
    notify(Change::Kind::Removed, index, index);
}

void ListBox::clear() {
    if (items_.empty()) return;
    items_.clear();
    selected_.clear();
    current_ = -1;
    notify(Change::Kind::Reset, 0, -1);
}

void ListBox::removeIf(const std::function<bool(int)>& test) {
    // Decide every index first (from the last down, as the commands describe), then compact
    // once: removing entries one by one would be quadratic on a full list.
    std::vector<char> keep(selected_.size(), 1);
    bool any = false;
    for (int i = count() - 1; i >= 0; --i) {
        const bool doomed = test(i);
        keep[static_cast<std::size_t>(i)] = doomed ? 0 : 1;
        any = any || doomed;
    }
    if (!any) return;
    std::size_t out = 0;
    int newCurrent = -1;
    for (std::size_t i = 0; i < keep.size(); ++i) {
        if (!keep[i]) continue;
        if (static_cast<int>(i) == current_) newCurrent = static_cast<int>(out);
        selected_[out++] = selected_[i];
    }
    selected_.resize(out);
    items_.keepOnly(keep);
    current_ = newCurrent != -1 ? newCurrent : std::min(current_, count() - 1);
    notify(Change::Kind::Reset, 0, -1);
}

void ListBox::setSelected(int i, bool on) {
    if (i < 0 || i >= count()) return;
    char& flag = selected_[static_cast<std::size_t>(i)];
    if ((flag != 0) == on) return;
    flag = on ? 1 : 0;
    notify(Change::Kind::Selection, i, i);
}

void ListBox::setAllSelected(const std::function<bool(int, bool)>& f) {
    if (items_.empty()) return;
    for (std::size_t i = 0; i < selected_.size(); ++i)
        selected_[i] = f(static_cast<int>(i), selected_[i] != 0) ? 1 : 0;
    notify(Change::Kind::Selection, 0, count() - 1);
}

void ListBox::selectNone() {
    if (items_.empty()) return;
    std::fill(selected_.begin(), selected_.end(), char{0});
    notify(Change::Kind::Selection, 0, count() - 1);
}

int ListBox::firstSelected() const {
    const auto it = std::find(selected_.begin(), selected_.end(), 1);
    return it == selected_.end() ? -1 : static_cast<int>(it - selected_.begin());
}

void ListBox::setCurrentIndex(int i) {
    if (i < -1 || i >= count() || i == current_) return;
    current_ = i;
    notify(Change::Kind::Current, i, i);
}

int ListBox::checked(int i) const {
    if (i < 0 || i >= count()) throw std::out_of_range("ListBox entry");
    return i;
}

void ListBox::clampCurrent() {
    if (current_ >= count()) current_ = count() - 1;
}

}  // namespace zuk
