#pragma once

#include <string>

namespace zuk {

// The About window's web address: the one the build names (CMake cache variable
// ZUK_WEB_ADDRESS), or else the user guide installed with the program as a file address:
// appFolder/../share/zuk/guide/index.html for an installed zuk, appFolder/guide/index.html for
// one run from the build tree or a portable folder (the first that exists; the installed one
// when neither does). appFolder ends with "/".
std::string WebAddress(const std::string& appFolder);

// The About window's mail address (CMake cache variable ZUK_CONTACT_MAIL).
std::string MailAddress();

}  // namespace zuk
