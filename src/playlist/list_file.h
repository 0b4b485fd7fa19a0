#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "controls/text_list.h"

namespace zuk {

class ListBox;

// Lines longer than this (in bytes) name no file: they are skipped, which also bounds the
// memory a file that is no list takes (a movie picked under "all files").
constexpr std::size_t kMaxListLine = std::size_t{32} * 1024;

// Splits the bytes of a list file (.zul, .m3u) into entries by the entry reading rule: blanks
// before a field are skipped; a field that starts with a double quote runs to the next double
// quote (the rest up to the next comma or line end is dropped); any other field runs to the
// next comma or line end. CR LF, a lone LF and a lone CR all end a line; the end of the data
// ends the last field; a line longer than kMaxListLine gives no entries. At most maxEntries
// are taken.
//
// What the list holds for the bytes of a field: a file:// URL of this machine is the path it
// names. Other file names are bytes: UTF-8 stands as it is, and so do other bytes that name an
// existing file or that are no CP932 text; the rest is decoded as CP932, the code page lists
// written on other systems use. The list view shows bytes that are no UTF-8 with replacement
// characters, so what is stored stays as it came.
TextList ParseListEntries(std::string_view bytes,
                          std::size_t maxEntries = std::numeric_limits<std::size_t>::max());

// Reads a list file in blocks and stops at maxEntries entries, so neither a huge file nor one
// long line takes more than a bounded amount of memory.
struct ListFileRead {
    TextList entries;
    bool ok = false;  // false: the file could not be opened, or a read failed part-way
};
ListFileRead ReadListFile(const std::string& path,
                          std::size_t maxEntries = std::numeric_limits<std::size_t>::max());

// Reads a list file and appends its entries to list, as many as fit. False when the file could
// not be opened or read (what was read before a failure is appended).
bool AppendListFile(ListBox& list, const std::string& path);

// Whether a name ends in "m3u" or "zul" in any letter case (the main window's test) or exactly
// so (the list window's test).
bool IsListFileNameAnyCase(std::string_view path);
bool IsListFileNameExact(std::string_view path);

// The list writer: every entry unchanged, each followed by CR LF. An empty list is 0 bytes.
std::string FormatListFile(const TextList& entries);
// Writes through a temporary file and a rename (through a link to its file); false when
// nothing could be written, the old file then as it was.
bool WriteListFile(const std::string& path, const TextList& entries);

}  // namespace zuk
