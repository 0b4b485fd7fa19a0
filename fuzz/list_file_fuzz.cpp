// The list file reader on arbitrary bytes: it must not fail, the fields must be the ones a
// plain byte-by-byte reading of the entry reading rule gives (each entry its bytes, their
// CP932 decoding, or the local path of a file URL), and reading in blocks must give the fields
// of reading the whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_path.h"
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
    for (int k = 0; k < entries.size(); ++k) {
        const std::string_view field = fields[static_cast<std::size_t>(k)];
        if (entries[k] == field || entries[k] == zuk::FileUrlPath(field)) continue;
        if (zuk::IsValidUtf8(field) || entries[k] != zuk::DecodeCp932(field)) std::abort();
    }
    const std::size_t block = size == 0 ? 1 : data[0] % 17 + 1;
    const std::vector<std::string> inBlocks = FieldsInBlocks(bytes, block);
    if (inBlocks.size() != fields.size()) std::abort();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (inBlocks[k] != fields[k]) std::abort();
    return 0;
}
