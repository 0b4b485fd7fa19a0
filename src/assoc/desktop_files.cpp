#include "assoc/desktop_files.h"

#include <algorithm>

#include "assoc/desktop_data.h"
#include "platform/ascii_case.h"

namespace zuk {
namespace {

constexpr std::string_view kProgramMark = "@ZUK_PROGRAM@";
// Characters that the "Exec" line reserves: an argument holding one must be quoted.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// The text of name="..." after position from; empty when there is none.
std::string_view Attribute(std::string_view text, std::string_view name, std::size_t from) {
    const std::string mark = std::string(name) + "=\"";
    const auto start = text.find(mark, from);
    if (start == std::string_view::npos) return {};
    const auto valueStart = start + mark.size();
    const auto end = text.find('"', valueStart);
    return end == std::string_view::npos ? std::string_view{}
                                         : text.substr(valueStart, end - valueStart);
}

}  // namespace

std::string DesktopExecArgument(std::string_view program) {
    std::string argument;
    const bool quote = program.find_first_of(kReserved) != std::string_view::npos;
    if (quote) argument += '"';
    for (const char c : program) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
        argument += c == '%' ? std::string("%%") : std::string(1, c);
    }
    if (quote) argument += '"';
    // The entry's own escapes: a value cannot hold a backslash or a line end as it is.
    std::string escaped;
    for (const char c : argument) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string DesktopEntryText(std::string_view player) {
    std::string text(kDesktopEntryTemplate);
    for (auto at = text.find(kProgramMark); at != std::string::npos;
         at = text.find(kProgramMark, at)) {
        const std::string argument = DesktopExecArgument(player);
        text.replace(at, kProgramMark.size(), argument);
        at += argument.size();
    }
    return text;
}

std::string DesktopExecLine(std::string_view entry) {
    constexpr std::string_view kKey = "\nExec=";
    const std::string text = "\n" + std::string(entry);
    const auto at = text.find(kKey);
    if (at == std::string::npos) return {};
    const auto start = at + kKey.size();
    const auto end = std::min(text.find_first_of("\r\n", start), text.size());
    return text.substr(start, end - start);
}

SystemFileTypes PackageTypes(std::string_view package) {
    SystemFileTypes types;
    constexpr std::string_view kType = "<mime-type", kGlob = "<glob";
    for (auto type = package.find(kType); type != std::string_view::npos;) {
        const auto next = package.find(kType, type + kType.size());
        const std::string_view name = Attribute(package, "type", type);
        for (auto glob = package.find(kGlob, type); glob < next;
             glob = package.find(kGlob, glob + 1)) {
            const std::string_view pattern = Attribute(package, "pattern", glob);
            if (pattern.starts_with("*.") && pattern.size() > 2)
                types.emplace(LowerAscii(std::string(pattern.substr(1))), std::string(name));
        }
        type = next;
    }
    return types;
}

}  // namespace zuk
