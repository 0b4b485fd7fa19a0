#include "assoc/desktop_files.h"

#include <algorithm>

#include "assoc/desktop_data.h"
#include "platform/ascii_case.h"

namespace zuk {
namespace {

constexpr std::string_view kProgramMark = "@ZUK_PROGRAM@";
constexpr std::string_view kProgramPathMark = "@ZUK_PROGRAM_PATH@";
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

// A string value of a desktop entry: a value cannot hold a backslash or a line end as it is.
std::string DesktopStringValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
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

// The string value's escapes undone ("\s" is a blank).
std::string UnescapeDesktopString(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (const char c = value[++i]) {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            default:
                text += c;
        }
    }
    return text;
}

// Puts value in place of every mark in text.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), value);
        at += value.size();
    }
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
    return DesktopStringValue(argument);
}

std::string DesktopExecProgram(std::string_view exec) {
    const std::string line = UnescapeDesktopString(exec);
    std::string program;
    if (line.starts_with('"')) {
        for (std::size_t i = 1; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            program += line[i];
        }
    } else {
        program = line.substr(0, line.find_first_of(" \t"));
    }
    ReplaceAll(program, "%%", "%");
    return program;
}

std::string DesktopEntryText(std::string_view player) {
    std::string text(kDesktopEntryTemplate);
    ReplaceAll(text, kProgramMark, DesktopExecArgument(player));
    ReplaceAll(text, kProgramPathMark, DesktopStringValue(player));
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
    constexpr std::string_view kType = "<mime-type";
    for (auto type = package.find(kType); type != std::string_view::npos;) {
        const auto next = package.find(kType, type + kType.size());
        const std::string_view name = Attribute(package, "type", type);
        for (const std::string_view element : {"<glob ", "<zuk:extension "}) {
            for (auto at = package.find(element, type); at < next;
                 at = package.find(element, at + 1)) {
                const std::string_view pattern = Attribute(package, "pattern", at);
                if (pattern.starts_with("*.") && pattern.size() > 2)
                    types.emplace(LowerAscii(std::string(pattern.substr(1))), std::string(name));
            }
        }
        type = next;
    }
    return types;
}

}  // namespace zuk
