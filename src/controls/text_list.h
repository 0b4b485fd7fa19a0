#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuk {

// A sequence of texts kept in one buffer, each entry an offset and a length into it: a full
// playlist is then two allocations instead of one per entry, and a list read from a file is
// appended with a copy of its bytes. Entries removed or moved leave their old bytes behind
// until those outweigh the live ones; then the buffer is rebuilt in entry order.
//
// The views handed out point into the buffer: any change to the list may move it, so a view
// must be copied before the list is changed.
class TextList {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const TextList* list, std::ptrdiff_t i) : list_(list), i_(i) {}
        std::string_view operator*() const { return (*list_)[static_cast<int>(i_)]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator& operator+=(difference_type n) {
            i_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.i_ - b.i_;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.i_ == b.i_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.i_ <=> b.i_;
        }

      private:
        const TextList* list_ = nullptr;
        std::ptrdiff_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    TextList() = default;
    TextList(std::initializer_list<std::string_view> texts);
    // From any range of texts (a vector of strings, another list's part).
    template <std::ranges::input_range Texts>
    requires(!std::same_as<std::remove_cvref_t<Texts>, TextList> &&
             std::convertible_to<std::ranges::range_reference_t<Texts>, std::string_view>)
        TextList(const Texts& texts) {  // NOLINT(google-explicit-constructor): a list of texts
        for (std::string_view text : texts) push_back(text);
    }

    int size() const { return static_cast<int>(spans_.size()); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](int i) const {
        const Span& s = spans_[static_cast<std::size_t>(i)];
        return {bytes_.data() + s.offset, s.size};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The bytes of every entry, garbage included: what the list holds in memory.
    std::size_t bufferSize() const { return bytes_.size(); }

    void push_back(std::string_view text);
    // Appends the first n entries of other.
    void append(const TextList& other, int n);
    void insert(int index, std::string_view text);
    void erase(int index);
    // Keeps the entries whose keep flag is set, in order; keep has one flag per entry.
    void keepOnly(const std::vector<char>& keep);
    void clear();
    void reserve(std::size_t entries, std::size_t bytes);

    friend bool operator==(const TextList& a, const TextList& b) {
        return std::ranges::equal(a, b);
    }

  private:
    struct Span {
        std::size_t offset;
        std::size_t size;
    };
    void dropped(std::size_t bytes);
    void compact();

    std::string bytes_;
    std::vector<Span> spans_;
    std::size_t garbage_ = 0;  // bytes in bytes_ that no entry points at
};

}  // namespace zuk
