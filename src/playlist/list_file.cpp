#include "playlist/list_file.h"

#include "controls/list_box.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/local_path.h"
#include "platform/text_codec.h"
#include "platform/text_fields.h"

namespace zuk {

namespace {

TextFieldReader ListReader(std::size_t maxEntries) {
    return {TrailingBlanks::Keep, maxEntries, kMaxListLine};
}

std::vector<std::string> Entries(std::vector<TextField>& fields) {
    std::vector<std::string> entries;
    entries.reserve(fields.size());
    for (TextField& field : fields) {
        // Lists written by other programs name files as file:// URLs, whose decoded bytes are
        // the file's name as it stands.
        if (auto local = FileUrlPath(field.text)) {
            entries.push_back(std::move(*local));
        } else {
            entries.push_back(ListEntryText(std::move(field.text)));
        }
    }
    return entries;
}

}  // namespace

std::string ListEntryText(std::string bytes) {
    if (IsValidUtf8(bytes) || NameExists(bytes)) return bytes;
    if (auto text = DecodeCp932(bytes)) return *std::move(text);
    return bytes;
}

std::vector<std::string> ParseListEntries(std::string_view bytes, std::size_t maxEntries) {
    TextFieldReader reader = ListReader(maxEntries);
    reader.read(bytes, true);
    return Entries(reader.fields());
}

ListFileRead ReadListFile(const std::string& path, std::size_t maxEntries) {
    TextFieldReader reader = ListReader(maxEntries);
    const bool ok = ReadInBlocks(path, [&reader](std::string_view pending, bool atEnd) {
        const std::size_t used = reader.read(pending, atEnd);
        return reader.full() ? std::nullopt : std::optional<std::size_t>(used);
    });
    return {Entries(reader.fields()), ok};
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

std::string FormatListFile(const std::vector<std::string>& entries) {
    std::size_t size = 0;
    for (const auto& e : entries) size += e.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& e : entries) {
        out += e;
        out += "\r\n";
    }
    return out;
}

bool WriteListFile(const std::string& path, const std::vector<std::string>& entries) {
    return WriteFileAtomically(path, FormatListFile(entries));
}

}  // namespace zuk
