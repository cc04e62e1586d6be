#pragma once
// Small text helpers shared by the calendar file reader and the birth date
// parser: strict decimal conversion and cutting UTF-8 text by characters (a
// cut inside a multi-byte character would put broken text into a message).
#include <charconv>
#include <cstddef>
#include <string_view>

namespace zevavir {

// A decimal integer: an optional '-', then digits only, nothing else.
inline bool toInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '-' && text.size() == 1) return false;
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

// Byte length of the UTF-8 character starting at text[pos] (1 for a broken one).
inline std::size_t utf8Length(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                  : (lead >> 3) == 0x1E ? 4 : 1;
    if (pos + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return n;
}

// The first `count` characters of the text (all of it when shorter).
inline std::string_view firstChars(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos += utf8Length(text, pos);
    return text.substr(0, pos);
}

}  // namespace zevavir
