// The lexical layer of the rewriting formats. White space is skipped behind a token, never in front of it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Parser/Tokens.hpp"
#include "Support/Text.hpp"

namespace rewriting {

using parser::lex;
using parser::par;

/// The parser that `ident` returns.
class Identifier {
public:
    Identifier(std::string_view excludedChars, std::vector<std::string> reservedWords);

    parser::Parsed<support::Text> operator()(parser::Input& in) const;

private:
    std::array<bool, 0x80> allowedAscii_{};
    std::u32string excludedOthers_;
    std::vector<std::string> reservedWords_;
};

/// The longest run of characters that are neither white space nor excluded, unless it is empty or reserved.
/// When it fails it has consumed nothing.
Identifier ident(std::string_view excludedChars, std::vector<std::string> reservedWords);

}  // namespace rewriting
