/*
 * Recognises identifiers as the longest run of characters that are neither white space nor
 * excluded. The constructor sorts the exclusions into a table for low character codes and a string
 * for the rest, and the call operator consults both.
 */
#include "Data/Rewriting/Utils/Parse.hpp"

#include <algorithm>
#include <utility>

#include "Support/Characters.hpp"

namespace rewriting {

Identifier::Identifier(std::string_view excludedChars, std::vector<std::string> reservedWords)
    : reservedWords_(std::move(reservedWords)) {
    // This has to come before the exclusions are read, since it assigns every entry and would
    // allow them again.
    for (char32_t c = 0; c < allowedAscii_.size(); ++c) allowedAscii_[c] = !support::isSpace(c);
    while (!excludedChars.empty()) {
        const auto [code, bytes] = support::firstCharacter(excludedChars);
        if (code < allowedAscii_.size()) {
            allowedAscii_[code] = false;
        } else {
            excludedOthers_ += code;
        }
        excludedChars.remove_prefix(bytes);
    }
}

parser::Parsed<support::Text> Identifier::operator()(parser::Input& in) const {
    const auto isAllowed = [this](char32_t c) {
        if (c < allowedAscii_.size()) return allowedAscii_[c];
        return !support::isSpace(c) && excludedOthers_.find(c) == std::u32string::npos;
    };
    const auto unreservedRun = [&](parser::Input& input) {
        const auto run = parser::takeWhile1(input, isAllowed);
        // The whole run is compared, so with "if" reserved, "iffy" is still an identifier.
        return run && std::ranges::count(reservedWords_, *run) == 0 ? run : std::nullopt;
    };
    // Only a reserved word fails after it has been read.
    return reservedWords_.empty() ? parser::takeWhile1(in, isAllowed) : parser::attempt(unreservedRun)(in);
}

Identifier ident(std::string_view excludedChars, std::vector<std::string> reservedWords) {
    return {excludedChars, std::move(reservedWords)};
}

}  // namespace rewriting
