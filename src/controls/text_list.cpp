#include "controls/text_list.h"

#include <algorithm>

namespace zuk {
namespace {

// Garbage below this is never worth a rebuild (a few moves in a short list).
constexpr std::size_t kGarbageSlack = std::size_t{64} * 1024;

}  // namespace

TextList::TextList(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) push_back(text);
}

void TextList::push_back(std::string_view text) {
    spans_.push_back({bytes_.size(), text.size()});
    bytes_.append(text);
}

void TextList::append(const TextList& other, int n) {
    n = std::clamp(n, 0, other.size());
    for (int i = 0; i < n; ++i) push_back(other[i]);
}

void TextList::insert(int index, std::string_view text) {
    const Span span{bytes_.size(), text.size()};
    bytes_.append(text);
    spans_.insert(spans_.begin() + index, span);
}

void TextList::erase(int index) {
    const Span span = spans_[static_cast<std::size_t>(index)];
    spans_.erase(spans_.begin() + index);
    dropped(span.size);
}

void TextList::keepOnly(const std::vector<char>& keep) {
    std::size_t out = 0;
    std::size_t freed = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (keep[i])
            spans_[out++] = spans_[i];
        else
            freed += spans_[i].size;
    }
    spans_.resize(out);
    dropped(freed);
}

void TextList::clear() {
    bytes_.clear();
    spans_.clear();
    garbage_ = 0;
}

void TextList::reserve(std::size_t entries, std::size_t bytes) {
    spans_.reserve(entries);
    bytes_.reserve(bytes);
}

void TextList::dropped(std::size_t bytes) {
    garbage_ += bytes;
    if (spans_.empty()) {
        clear();
    } else if (garbage_ > kGarbageSlack && garbage_ > bytes_.size() - garbage_) {
        compact();
    }
}

void TextList::compact() {
    std::string bytes;
    bytes.reserve(bytes_.size() - garbage_);
    for (Span& span : spans_) {
        const std::size_t offset = bytes.size();
        bytes.append(bytes_, span.offset, span.size);
        span.offset = offset;
    }
    bytes_ = std::move(bytes);
    garbage_ = 0;
}

}  // namespace zuk
