// Characters of UTF-8 text, which is what every string of the library holds, whatever the locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace support {

struct Character {
    char32_t code;
    std::size_t bytes;
};

/// The character that begins a non-empty text. Surrogates, overlong forms and cut-off sequences are none.
std::optional<Character> decodeUtf8(std::string_view text);

/// Whether a non-empty text is the beginning of one sequence, and no more.
bool isCutOffUtf8(std::string_view text);

/// As `decodeUtf8`, for text that nobody has checked: a stray byte passes for the replacement character.
inline Character firstCharacter(std::string_view text) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte < 0x80) return {byte, 1};
    return decodeUtf8(text).value_or(Character{0xFFFD, 1});
}

constexpr bool isContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

inline std::ptrdiff_t countCharacters(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char byte) { return !isContinuationByte(byte); });
}

/// The white space of the file formats: a fixed set, so that no locale changes what a file means.
constexpr bool isSpace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

constexpr bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace support
