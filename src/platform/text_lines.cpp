#include "platform/text_lines.h"

#include <utility>

namespace zuk {

std::size_t LineReader::read(std::string_view bytes, bool atEnd) {
    std::size_t used = 0;
    for (std::size_t end; (end = bytes.find_first_of("\r\n", used)) != std::string_view::npos;
         used = end + 1)
        take(bytes.substr(used, end - used));
    if (atEnd) {
        take(bytes.substr(used));
        return bytes.size();
    }
    // An unfinished line already too long is dropped now, the rest of it when its end comes.
    if (bytes.size() - used > maxLine_) {
        if (!dropping_) ++dropped_;
        dropping_ = true;
        return bytes.size();
    }
    return used;
}

void LineReader::take(std::string_view line) {
    if (std::exchange(dropping_, false) || line.empty()) return;
    if (line.size() > maxLine_) {
        ++dropped_;
        return;
    }
    sink_(line);
}

}  // namespace zuk
