#include "practice/kept_sections_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "controls/number_text.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/text_lines.h"
#include "practice/practice_passes.h"

namespace zuk {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Digits with at most one point, as the bound and speed boxes take them.
bool Decimal(std::string_view text, std::size_t maxLength) {
    const auto typable = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    return !text.empty() && text.size() <= maxLength && std::ranges::all_of(text, typable) &&
           IsNumber(text);
}

bool GoodBound(std::string_view text) {
    return Decimal(text, 10);
}

bool GoodSpeed(std::string_view text) {
    if (!Decimal(text, 3)) return false;
    const double speed = LeadingNumber(text);
    return speed >= kSpeedTenthsLow / 10.0 && speed <= kSpeedTenthsHigh / 10.0;
}

template <class Number>
std::optional<Number> Parsed(std::string_view text, int base) {
    Number n{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

bool AllDigits(std::string_view text, int base) {
    return std::ranges::all_of(text, [base](char c) {
        return (c >= '0' && c <= '9') ||
               (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
}

class Parser {
  public:
    void line(std::string_view text) {
        text = Trimmed(text);
        if (EqualIgnoringCase(text, "[File]")) {
            finishFile();
            inFile_ = true;
            return;
        }
        if (EqualIgnoringCase(text, "[Section]")) {
            finishSection();
            inSection_ = inFile_;
            if (!inFile_) damaged_ = true;
            return;
        }
        const auto setting = SplitSetting(text);
        const bool taken = setting && (inSection_ ? takeSectionKey(setting->first, setting->second)
                                       : inFile_  ? takeFileKey(setting->first, setting->second)
                                                  : false);
        if (!taken) damaged_ = true;
    }

    KeptSectionsRead finish(bool damaged) {
        finishFile();
        using State = KeptSectionsRead::State;
        return {damaged || damaged_ ? State::Damaged : State::Good, std::move(files_)};
    }

  private:
    bool takeFileKey(std::string_view key, std::string_view value) {
        if (EqualIgnoringCase(key, "Path") && !value.empty()) {
            path_ = std::string(value);
        } else if (EqualIgnoringCase(key, "Size") && value.size() <= 20 && AllDigits(value, 10)) {
            size_ = Parsed<std::uint64_t>(value, 10);
        } else if (EqualIgnoringCase(key, "Head") && value.size() == 16 && AllDigits(value, 16)) {
            head_ = Parsed<std::uint64_t>(value, 16);
        } else {
            return false;
        }
        return true;
    }

    bool takeSectionKey(std::string_view key, std::string_view value) {
        std::optional<std::string>* field = nullptr;
        bool good = false;
        if (EqualIgnoringCase(key, "Name")) {
            section_.name = KeepableName(value);
            return true;
        }
        if (EqualIgnoringCase(key, "Start")) {
            field = &start_;
            good = GoodBound(value);
        } else if (EqualIgnoringCase(key, "End")) {
            field = &end_;
            good = GoodBound(value);
        } else if (EqualIgnoringCase(key, "Speed")) {
            field = &section_.speed;
            good = GoodSpeed(value);
        } else {
            return TakePracticeValue(section_.values, key, value);
        }
        if (good) *field = std::string(value);
        return good;
    }

    void finishSection() {
        if (!std::exchange(inSection_, false)) return;
        if (start_ && end_ && LeadingNumber(*start_) < LeadingNumber(*end_)) {
            section_.start = *start_;
            section_.end = *end_;
            if (section_.name.empty()) section_.name = section_.start + " - " + section_.end;
            sections_.push_back(std::move(section_));
        } else {
            damaged_ = true;
        }
        section_ = {};
        start_.reset();
        end_.reset();
    }

    void finishFile() {
        finishSection();
        if (!std::exchange(inFile_, false)) return;
        if (path_ && size_ && head_) {
            const FileIdentity identity{*size_, *head_};
            const auto same = std::ranges::find(files_, identity, &KeptFile::identity);
            if (same == files_.end()) {
                files_.push_back({*path_, identity, std::move(sections_)});
            } else {
                for (KeptSection& s : sections_) same->sections.push_back(std::move(s));
            }
        } else {
            damaged_ = true;
        }
        sections_.clear();
        path_.reset();
        size_.reset();
        head_.reset();
    }

    std::vector<KeptFile> files_;
    bool damaged_ = false;
    bool inFile_ = false;
    bool inSection_ = false;
    std::optional<std::string> path_;
    std::optional<std::uint64_t> size_;
    std::optional<std::uint64_t> head_;
    std::vector<KeptSection> sections_;
    KeptSection section_;
    std::optional<std::string> start_;
    std::optional<std::string> end_;
};

std::string Line(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value) + "\r\n";
}

// A path may hold line ends: the line must not break. The path is only there to be read.
std::string Printable(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, '?');
    return text;
}

}  // namespace

KeptSectionsRead ParseKeptSections(std::string_view bytes) {
    Parser parser;
    LineReader reader(kMaxKeptSectionsLine,
                      [&parser](std::string_view line) { parser.line(line); });
    reader.read(bytes, true);
    return parser.finish(reader.dropped() > 0);
}

KeptSectionsRead ReadKeptSections(const std::string& path) {
    if (!NameExists(path)) return {};
    Parser parser;
    LineReader reader(kMaxKeptSectionsLine,
                      [&parser](std::string_view line) { parser.line(line); });
    std::size_t read = 0;
    bool tooLong = false;
    const bool whole =
        ReadInBlocks(path, [&](std::string_view pending, bool atEnd) -> std::optional<std::size_t> {
            const std::size_t used = reader.read(pending, atEnd);
            read += used;
            if (read > kMaxKeptSectionsFile) {
                tooLong = true;
                return std::nullopt;
            }
            return used;
        });
    if (!whole && read == 0) return {KeptSectionsRead::State::Unreadable, {}};
    return parser.finish(tooLong || !whole || reader.dropped() > 0);
}

std::string FormatKeptSections(const std::vector<KeptFile>& files) {
    std::string out;
    for (const KeptFile& file : files) {
        if (file.sections.empty()) continue;
        char head[17];
        std::snprintf(head, sizeof head, "%016llx",
                      static_cast<unsigned long long>(file.identity.head));
        if (!out.empty()) out += "\r\n";
        out += "[File]\r\n" + Line("Path", Printable(file.path)) +
               Line("Size", std::to_string(file.identity.size)) + Line("Head", head);
        for (const KeptSection& s : file.sections) {
            out += "[Section]\r\n" + Line("Name", s.name) + Line("Start", s.start) +
                   Line("End", s.end);
            if (s.speed) out += Line("Speed", *s.speed);
            out += FormatPracticeValues(s.values);
        }
    }
    return out;
}

std::optional<std::string> KeepAside(const std::string& path) {
    for (int n = 1; n <= 99; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        if (NameExists(aside)) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

std::string KeepableName(std::string_view name) {
    std::string kept(name.substr(0, kMaxSectionName + 1));
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    std::ranges::replace_if(kept, control, ' ');
    if (kept.size() > kMaxSectionName) {
        std::size_t cut = kMaxSectionName;
        // A byte 10xxxxxx continues a character: cut before the character it belongs to.
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xc0) == 0x80) --cut;
        kept.resize(cut);
    }
    // Blanks around the name go last: a cut may leave one at its end.
    return std::string(Trimmed(kept));
}

}  // namespace zuk
