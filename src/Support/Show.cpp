/*
 * Writes text, single characters and records in the notation of Haskell literals. Both kinds of
 * literal pass each character through one escaping step and differ in the quote that it must
 * escape. Only whole strings need a separator between an escape and the character after it.
 * Records arrive with their fields already turned to text.
 */
#include "Support/Show.hpp"

#include <array>

#include "Support/Characters.hpp"

namespace support {
namespace {

constexpr char32_t shiftOut = 0x0E;
constexpr char32_t deleteCharacter = 0x7F;

std::string escape(char32_t c, char32_t quote) {
    constexpr std::array controlNames{"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",
                                      "b",   "t",   "n",   "v",   "f",   "r",   "SO",  "SI",
                                      "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                      "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    if (c < controlNames.size()) return std::string("\\") + controlNames[c];
    if (c == deleteCharacter) return "\\DEL";
    if (c > deleteCharacter) return '\\' + std::to_string(c);
    if (c == quote || c == '\\') return {'\\', static_cast<char>(c)};
    return {static_cast<char>(c)};
}

/// Whether `next` would be taken for a part of the escape of `previous`, as in `\233` `1` or `\SO` `H`.
bool extendsEscape(char32_t previous, char32_t next) {
    // Unseparated, code 233 before `1` would read as the single code 2331, and `\SO` before `H` as
    // `\SOH`, which is code 1.
    return (previous > deleteCharacter && isDigit(next)) || (previous == shiftOut && next == 'H');
}

}  // namespace

std::string show(std::string_view text, int /*precedence*/) {
    std::string literal = "\"";
    // Starting from 0, which extends nothing, keeps a separator from going before the first
    // character.
    for (char32_t previous = 0; !text.empty();) {
        const auto [code, bytes] = firstCharacter(text);
        if (extendsEscape(previous, code)) literal += "\\&";
        literal += escape(code, '"');
        previous = code;
        text.remove_prefix(bytes);
    }
    return literal + '"';
}

std::string characterLiteral(char32_t character) {
    return '\'' + escape(character, '\'') + '\'';
}

std::string parenthesiseIf(bool needed, std::string text) {
    if (needed) return '(' + text + ')';
    return text;
}

std::string showRecord(int precedence, std::string name, const std::vector<ShownField>& fields) {
    const char* separator = " {";
    // The first field takes the opening brace and each later one a comma.
    for (const ShownField& field : fields) name.append(std::exchange(separator, ", ")).append(field.text);
    return parenthesiseIf(precedence >= argumentPrecedence, name + '}');
}

}  // namespace support
