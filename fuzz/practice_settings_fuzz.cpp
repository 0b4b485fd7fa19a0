// The practice window's settings reader on arbitrary bytes: it must never crash, hang or read
// out of bounds, and every value it takes is one a box could hold: digits and points only.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "practice/practice_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zuk::PracticeSettings s = zuk::ParsePracticeSettings(bytes);
    for (const auto* value : {&s.count, &s.rest, &s.firstSpeed, &s.speedStep, &s.topSpeed})
        if (*value && value->value().find_first_not_of("0123456789.") != std::string::npos)
            __builtin_trap();
    return 0;
}
