#include "platform/stream_url.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace zuk {

bool IsStreamUrl(std::string_view path) {
    const std::size_t colon = path.find("://");
    return colon != std::string_view::npos &&
           std::ranges::any_of(kStreamSchemes, [&](std::string_view scheme) {
               return EqualIgnoringCase(path.substr(0, colon), scheme);
           });
}

}  // namespace zuk
