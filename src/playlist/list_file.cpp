#include "playlist/list_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "controls/list_box.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/local_path.h"
#include "platform/text_codec.h"
#include "platform/text_fields.h"

namespace zuk {

namespace {

constexpr std::uintmax_t kListRoomCap = std::uintmax_t{16} * 1024 * 1024;
// Bytes of a short entry with its line end ("/m/a.mp3" CR LF), for guessing a list's length.
constexpr std::uintmax_t kShortEntryBytes = 10;

// An entry's bytes as CP932 text, when they are not UTF-8 (utf8: known to be), name no
// existing file as they stand and decode.
std::optional<std::string> Cp932Entry(std::string_view bytes, bool utf8) {
    if (utf8 || IsValidUtf8(bytes) || NameExists(std::string(bytes))) return std::nullopt;
    return DecodeCp932(bytes);
}

void AddEntry(TextList& entries, std::string_view bytes, bool utf8) {
    // Lists written by other programs name files as file:// URLs, whose decoded bytes are the
    // file's name as it stands.
    if (auto local = FileUrlPath(bytes)) {
        entries.push_back(*local);
    } else if (auto text = Cp932Entry(bytes, utf8)) {
        entries.push_back(*text);
    } else {
        entries.push_back(bytes);
    }
}

// Whether the bytes that a read of pending takes its entries from are UTF-8: those of the
// whole lines, or all of them at the end. An entry ends where an ASCII byte (line end, comma,
// quote, blank) or the data ends, so each entry of valid text is valid itself: one check of a
// block instead of one per entry, which was the largest share of reading a list.
bool TakenBytesAreUtf8(std::string_view pending, bool atEnd) {
    if (!atEnd) pending = pending.substr(0, pending.find_last_of("\r\n") + 1);
    return IsValidUtf8(pending);
}

// The reader appends each entry to entries as it finds it: the fields' bytes are copied once,
// into the list's buffer. utf8 tells whether the bytes of the current read are known UTF-8.
TextFieldReader ListReader(TextList& entries, std::size_t maxEntries, const bool& utf8) {
    return {TrailingBlanks::Keep, maxEntries, kMaxListLine,
            [&entries, &utf8](const TextFieldView& field) { AddEntry(entries, field.text, utf8); }};
}

}  // namespace

TextList ParseListEntries(std::string_view bytes, std::size_t maxEntries) {
    TextList entries;
    const bool utf8 = TakenBytesAreUtf8(bytes, true);
    TextFieldReader reader = ListReader(entries, maxEntries, utf8);
    reader.read(bytes, true);
    return entries;
}

ListFileRead ReadListFile(const std::string& path, std::size_t maxEntries) {
    ListFileRead read;
    // Room for the file's bytes at once: grown step by step, a full list's buffer would be
    // copied and its pages faulted in about three times over. A file far larger than any list
    // (a movie picked under "all files") is mostly dropped as too long lines, so the room is
    // capped. The entries' room is a guess from the bytes (short paths and their line ends),
    // so that a full list is not grown and copied a dozen times on the way.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) {
        const std::uintmax_t bytes = std::min(size, kListRoomCap);
        read.entries.reserve(static_cast<std::size_t>(
                                 std::min<std::uintmax_t>(bytes / kShortEntryBytes, maxEntries)),
                             static_cast<std::size_t>(bytes));
    }
    bool utf8 = false;
    TextFieldReader reader = ListReader(read.entries, maxEntries, utf8);
    read.ok = ReadInBlocks(path, [&reader, &utf8](std::string_view pending, bool atEnd) {
        utf8 = TakenBytesAreUtf8(pending, atEnd);
        const std::size_t used = reader.read(pending, atEnd);
        return reader.full() ? std::nullopt : std::optional<std::size_t>(used);
    });
    return read;
}

bool AppendListFile(ListBox& list, const std::string& path) {
    ListFileRead read =
        ReadListFile(path, static_cast<std::size_t>(ListBox::kMaxEntries - list.count()));
    list.addMany(std::move(read.entries));
    return read.ok;
}

bool IsListFileNameAnyCase(std::string_view path) {
    return EndsWithIgnoringCase(path, "m3u") || EndsWithIgnoringCase(path, "zul");
}

bool IsListFileNameExact(std::string_view path) {
    return EndsWith(path, "m3u") || EndsWith(path, "zul");
}

std::string FormatListFile(const TextList& entries) {
    std::size_t size = 0;
    for (std::string_view e : entries) size += e.size() + 2;
    std::string out;
    out.reserve(size);
    for (std::string_view e : entries) {
        out += e;
        out += "\r\n";
    }
    return out;
}

bool WriteListFile(const std::string& path, const TextList& entries) {
    return WriteFileAtomically(path, FormatListFile(entries));
}

}  // namespace zuk
