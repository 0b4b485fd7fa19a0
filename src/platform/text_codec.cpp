#include "platform/text_codec.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace zuk {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one (overlong
// forms, surrogates and code points above U+10FFFF are invalid).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::optional<std::string> Convert(std::string_view bytes, const char* from) {
    iconv_t cd = iconv_open("UTF-8", from);
    // iconv reports failure as the handle (iconv_t)-1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The index of the first byte at or after i that is not ASCII, or the end. Paths are mostly
// ASCII: eight bytes are looked at a step, and the first non-ASCII byte of a word is found
// from its high bits without going back byte by byte.
std::size_t SkipAscii(std::string_view s, std::size_t i) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        const std::uint64_t high = word & kHighBits;
        if (high == 0) continue;
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                   : std::countl_zero(high);
        return i + static_cast<std::size_t>(bit / 8);
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// Whether s[i, i+3) is a valid three-byte sequence (not overlong, not a surrogate); s must
// hold a fourth byte after it, so that the four are read as one word.
bool IsThreeByteSequence(std::string_view s, std::size_t i) {
    // The bytes in reading order from the lowest bits up, whatever the machine's byte order.
    std::uint32_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    // 1110xxxx 10xxxxxx 10xxxxxx
    if ((w & 0x00C0C0F0u) != 0x008080E0u) return false;
    // The lead's four bits and the next byte's top payload bit: all clear is an overlong
    // form (below U+0800), 1101 with the bit set a surrogate (U+D800..U+DFFF).
    const std::uint32_t top = w & 0x200Fu;
    return top != 0 && top != 0x200Du;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        i = SkipAscii(bytes, i);
        // Runs of three bytes, the length of every kana and kanji, checked in line.
        const std::size_t runStart = i;
        while (i + 4 <= bytes.size() && IsThreeByteSequence(bytes, i)) i += 3;
        if (i != runStart) continue;
        if (i == bytes.size()) break;
        const std::size_t n = Utf8SequenceLength(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string DecodeText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    if (auto text = DecodeCp932(bytes)) return *std::move(text);
    return Latin1ToUtf8(bytes);
}

std::optional<std::string> DecodeCp932(std::string_view bytes) {
    return Convert(bytes, "CP932");
}

}  // namespace zuk
