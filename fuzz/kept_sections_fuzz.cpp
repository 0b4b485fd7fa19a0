// The kept sections' reader on arbitrary bytes: it must never crash, hang or read out of bounds,
// and whatever it keeps must be written so that it reads back whole and the same, or a section
// kept from a damaged file would be lost at the next start.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "practice/kept_sections_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<zuk::KeptFile> files = zuk::ParseKeptSections(bytes).files;
    std::erase_if(files, [](const zuk::KeptFile& f) { return f.sections.empty(); });
    const zuk::KeptSectionsRead again = zuk::ParseKeptSections(zuk::FormatKeptSections(files));
    if (again.state != zuk::KeptSectionsRead::State::Good || again.files != files)
        __builtin_trap();
    return 0;
}
