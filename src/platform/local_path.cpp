#include "platform/local_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/ascii_case.h"

namespace zuk {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// %XX sequences decoded; a "%" without two hex digits after it stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// "scheme://" at the start, the scheme made of letters, digits, "+", "-" and ".".
bool HasUrlScheme(std::string_view text) {
    const size_t colon = text.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<long>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

std::optional<std::string> FileUrlPath(std::string_view text) {
    static constexpr std::string_view kScheme = "file://";
    if (!StartsWithIgnoringCase(text, kScheme)) return std::nullopt;
    text.remove_prefix(kScheme.size());
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = text.substr(0, slash);
    if (!host.empty() && !EqualIgnoringCase(host, "localhost")) return std::nullopt;
    std::string path = PercentDecoded(text.substr(slash));
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

std::string AbsoluteFrom(const std::string& text, const std::string& currentFolder) {
    if (auto local = FileUrlPath(text)) return *local;
    if (text.empty() || text.front() == '/' || HasUrlScheme(text)) return text;
    return (std::filesystem::path(currentFolder) / text).lexically_normal().string();
}

}  // namespace zuk
