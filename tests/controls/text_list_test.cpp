#include "controls/text_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zuk {
namespace {

using Texts = std::vector<std::string>;

// Every entry as a plain string, read through size() and operator[], and once more through
// the iterators, which must read the same.
Texts Strings(const TextList& list) {
    Texts out;
    // NOLINTNEXTLINE(modernize-loop-convert): operator[] is what is read here
    for (int i = 0; i < list.size(); ++i) out.emplace_back(list[i]);
    EXPECT_TRUE(std::ranges::equal(list, out));
    return out;
}

// Random edits, the same on a TextList and on a vector of strings: the list must read as the
// vector after each, and its buffer stay within twice its live bytes once rebuilds set in.
// Texts of up to 4 KB make the garbage of removals and moves pass the rebuild threshold
// many times over.
TEST(TextList, EditsReadAsTheSameEditsOnStrings) {
    std::mt19937 random(21);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    TextList list;
    Texts model;
    std::size_t rebuilds = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::string text(static_cast<std::size_t>(pick(4096)),
                               static_cast<char>('a' + step % 26));
        const int size = static_cast<int>(model.size());
        const std::size_t before = list.bufferSize();
        switch (pick(5)) {
            case 0:
            case 1:
                list.push_back(text);
                model.push_back(text);
                break;
            case 2: {
                const int at = pick(size);
                list.insert(at, text);
                model.insert(model.begin() + at, text);
                break;
            }
            case 3:
                if (size == 0) break;
                {
                    const int at = pick(size - 1);
                    list.erase(at);
                    model.erase(model.begin() + at);
                }
                break;
            case 4: {
                // A move, as the list window's up and down commands make it.
                if (size < 2) break;
                const int from = pick(size - 1);
                const std::string moved(list[from]);
                list.erase(from);
                list.insert(from == 0 ? 1 : from - 1, moved);
                model.erase(model.begin() + from);
                model.insert(model.begin() + (from == 0 ? 1 : from - 1), moved);
                break;
            }
            default: {
                std::vector<char> keep(model.size());
                for (char& k : keep) k = static_cast<char>(pick(3) != 0);
                list.keepOnly(keep);
                Texts kept;
                for (std::size_t i = 0; i < keep.size(); ++i)
                    if (keep[i]) kept.push_back(model[i]);
                model = kept;
            }
        }
        if (list.bufferSize() < before) ++rebuilds;
        ASSERT_EQ(Strings(list), model) << "step " << step;
        std::size_t live = 0;
        for (const std::string& s : model) live += s.size();
        ASSERT_LE(list.bufferSize(), 2 * live + std::size_t{64} * 1024 + 4096) << "step " << step;
    }
    EXPECT_GT(rebuilds, 10u);
}

TEST(TextList, KeepsEmptyTextsAndClampsWhatItAppends) {
    const TextList source{"", "a", "", "bc"};
    TextList list{"x"};
    list.append(source, 99);
    EXPECT_EQ(Strings(list), (Texts{"x", "", "a", "", "bc"}));
    list.append(source, -1);
    list.append(source, 1);
    EXPECT_EQ(Strings(list), (Texts{"x", "", "a", "", "bc", ""}));
    list.keepOnly({0, 1, 0, 1, 1, 0});
    EXPECT_EQ(Strings(list), (Texts{"", "", "bc"}));
    list.keepOnly({0, 0, 0});
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.bufferSize(), 0u);
}

}  // namespace
}  // namespace zuk
