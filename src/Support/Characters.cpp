/*
 * Reads UTF-8 one sequence at a time: the first byte fixes the length, decoding gathers the
 * payload bits and then rejects codes out of range, while the cut-off test needs just the length
 * and the kind of the bytes present.
 */
#include "Support/Characters.hpp"

#include <array>

namespace support {
namespace {

/// How many bytes the sequence that begins with `lead` has; 0 if none can begin with it.
std::size_t sequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80) return 1;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 would begin overlong forms, and
    // 0xF5 upward would exceed 0x10FFFF.
    if (byte < 0xC2 || byte > 0xF4) return 0;
    if (byte < 0xE0) return 2;
    return byte < 0xF0 ? 3 : 4;
}

}  // namespace

bool isCutOffUtf8(std::string_view text) {
    return text.size() < sequenceLength(text.front()) &&
           std::ranges::all_of(text.substr(1), isContinuationByte);
}

std::optional<Character> decodeUtf8(std::string_view text) {
    constexpr std::array<char32_t, 4> leadBits{0x7F, 0x1F, 0x0F, 0x07};
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, 0x10000};

    const std::size_t length = sequenceLength(text.front());
    if (length == 0 || length > text.size()) return std::nullopt;
    char32_t code = static_cast<unsigned char>(text.front()) & leadBits[length - 1];
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuationByte(byte)) return std::nullopt;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // E0 9F BF gathers 0x7FF, below the 0x800 that three bytes must reach.
    if (code < smallest[length - 1] || code > 0x10FFFF || surrogate) return std::nullopt;
    return Character{code, length};
}

}  // namespace support
