// ASX files come from anywhere (the player's own wrappers, files from the web): reading one
// must never crash or hang, whatever its bytes, and must invent nothing. Every field and every
// reference it returns is a piece of the input cut out unchanged, and no reference is empty.
// Entity decoding only ever shortens a text and undoes the escaping of the five XML
// characters exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "playback/asx_reader.h"

namespace {

void CheckPiece(std::string_view input, const std::string& piece) {
    if (input.find(piece) == std::string_view::npos) std::abort();
}

std::string EscapeXml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void CheckDecoding(std::string_view text) {
    if (zuk::DecodeXmlEntities(text).size() > text.size()) std::abort();
    if (zuk::DecodeXmlEntities(EscapeXml(text)) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const zuk::AsxEntry entry = zuk::ReadAsx(input);
    for (const std::string* field : {&entry.title, &entry.author, &entry.copyright})
        CheckPiece(input, *field);
    for (const std::string& ref : entry.refs) {
        if (ref.empty()) std::abort();
        CheckPiece(input, ref);
    }
    CheckDecoding(input);
    return 0;
}
