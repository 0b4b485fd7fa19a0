// The user's lists of default applications (a session's own list, then mimeapps.list: the
// input split at its first NUL) are read from outside. Neither may crash bindra; a list is
// written back byte for byte where no edit touched it; a link makes zuk the default that the
// desktop reads, and the release of a link made on these lists makes it no longer so.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assoc/mime_defaults.h"
#include "assoc/mimeapps_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto split = text.find('\0');
    const std::string_view own = text.substr(0, split);
    const std::string_view common =
        split == std::string_view::npos ? std::string_view{} : text.substr(split + 1);
    for (const std::string_view list : {own, common}) {
        const std::string_view withoutMark = list.substr(list.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        if (zuk::MimeAppsList(list).text() != withoutMark) std::abort();
    }
    zuk::UserMimeApps lists{{"x-mimeapps.list", zuk::MimeAppsList(own)},
                            {"mimeapps.list", zuk::MimeAppsList(common)}};
    zuk::MimeAppsList saved;
    constexpr std::string_view kType = "audio/mpeg";
    zuk::LinkMimeType(lists, saved, kType);
    if (!zuk::PlayerIsDefault(lists, kType)) std::abort();
    zuk::ReleaseMimeType(lists, saved, kType);
    if (zuk::PlayerIsDefault(lists, kType)) std::abort();
    return 0;
}
