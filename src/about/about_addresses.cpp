#include "about/about_addresses.h"

#include <filesystem>
#include <system_error>

namespace zuk {
namespace {

// Characters of a path that would end or change a file address; the rest stay as they are
// (the desktop's address parser takes spaces and non-ASCII letters).
std::string FileAddress(const std::string& path) {
    std::string address = "file://";
    for (const char c : path) {
        if (c == '%' || c == '#' || c == '?') {
            static constexpr char hex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            address += {'%', hex[byte >> 4], hex[byte & 15]};
        } else {
            address += c;
        }
    }
    return address;
}

}  // namespace

std::string WebAddress(const std::string& appFolder) {
    if (std::string configured = ZUK_WEB_ADDRESS; !configured.empty()) return configured;
    const std::filesystem::path installed =
        std::filesystem::path(appFolder + "../share/zuk/guide/index.html").lexically_normal();
    const std::filesystem::path portable = appFolder + "guide/index.html";
    std::error_code error;
    const bool installedExists = std::filesystem::is_regular_file(installed, error);
    const bool portableExists =
        !installedExists && std::filesystem::is_regular_file(portable, error);
    return FileAddress(portableExists ? portable.string() : installed.string());
}

std::string MailAddress() {
    return ZUK_CONTACT_MAIL;
}

}  // namespace zuk
