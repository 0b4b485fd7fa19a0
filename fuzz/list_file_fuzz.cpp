// The list file reader on arbitrary bytes: it must not fail, the fields must be the ones a
// plain byte-by-byte reading of the entry reading rule gives, each entry what its field holds
// (the local path of a file URL of this machine, decoded here on its own; else the field's
// bytes, or their CP932 decoding when they are no UTF-8), and reading in blocks must give the
// fields of reading the whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "platform/text_fields.h"
#include "playlist/list_file.h"

namespace {

bool IsFieldEnd(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// The rule read one byte at a time: blanks skipped, a quoted field up to the next quote (what
// follows it up to the separator dropped), any other field up to a comma or a line end; CR LF
// is one separator.
std::vector<std::string_view> PlainFields(std::string_view s) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t start = i;
        std::size_t end;
        if (i < s.size() && s[i] == '"') {
            start = i + 1;
            end = start;
            while (end < s.size() && s[end] != '"') ++end;
            i = end < s.size() ? end + 1 : end;
            while (i < s.size() && !IsFieldEnd(s[i])) ++i;
        } else {
            end = i;
            while (end < s.size() && !IsFieldEnd(s[end])) ++end;
            i = end;
        }
        fields.push_back(s.substr(start, end - start));
        if (i < s.size()) i += s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
    }
    return fields;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualLowerAscii(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (LowerAscii(text[i]) != lower[i]) return false;
    return true;
}

int HexDigit(char c) {
    const std::size_t at = std::string_view("0123456789abcdef").find(LowerAscii(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The path of a file URL of this machine, read one byte at a time: "file://" in any case, a
// host that is empty or "localhost" in any case, then everything from the next "/" with each
// "%" and two hex digits taken as that byte (any other "%" stays). No path when it would hold a
// NUL, written as such or escaped.
std::optional<std::string> PlainFileUrlPath(std::string_view s) {
    if (!EqualLowerAscii(s.substr(0, 7), "file://")) return std::nullopt;
    const std::size_t slash = s.find('/', 7);
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = s.substr(7, slash - 7);
    if (!host.empty() && !EqualLowerAscii(host, "localhost")) return std::nullopt;
    std::string path;
    for (std::size_t i = slash; i < s.size(); ++i) {
        char byte = s[i];
        if (byte == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            byte = static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        }
        if (byte == '\0') return std::nullopt;
        path += byte;
    }
    return path;
}

// What the list must hold for a field: its file URL's path, or its bytes. A field that is no
// UTF-8 may also come out as its CP932 decoding.
bool IsEntryOf(std::string_view entry, std::string_view field) {
    if (const std::optional<std::string> path = PlainFileUrlPath(field)) return entry == *path;
    if (entry == field) return true;
    return !zuk::IsValidUtf8(field) && entry == zuk::DecodeCp932(field);
}

// The fields of bytes handed to the reader in blocks of the given size, as a file is read.
std::vector<std::string> FieldsInBlocks(std::string_view bytes, std::size_t block) {
    std::vector<std::string> out;
    zuk::TextFieldReader reader(
        zuk::TrailingBlanks::Keep, zuk::kNoLimit, zuk::kMaxListLine,
        [&out](const zuk::TextFieldView& field) { out.emplace_back(field.text); });
    std::string pending;
    for (std::size_t at = 0;;) {
        const std::string_view next = bytes.substr(at, block);
        at += next.size();
        pending += next;
        const std::size_t used = reader.read(pending, next.empty());
        if (next.empty()) break;
        pending.erase(0, used);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Longer inputs may hold lines past the limit, which the plain reading does not drop.
    if (size > zuk::kMaxListLine) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zuk::TextList entries = zuk::ParseListEntries(bytes);
    const std::vector<std::string_view> fields = PlainFields(bytes);
    if (static_cast<std::size_t>(entries.size()) != fields.size()) std::abort();
    for (int k = 0; k < entries.size(); ++k)
        if (!IsEntryOf(entries[k], fields[static_cast<std::size_t>(k)])) std::abort();
    const std::size_t block = size == 0 ? 1 : data[0] % 17 + 1;
    const std::vector<std::string> inBlocks = FieldsInBlocks(bytes, block);
    if (inBlocks.size() != fields.size()) std::abort();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (inBlocks[k] != fields[k]) std::abort();
    return 0;
}
