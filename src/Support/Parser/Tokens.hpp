// The parsers that read characters, and the small pieces of syntax that all file formats here share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Support/Parser/Combinators.hpp"

namespace parser {

/// One character that passes the test.
constexpr auto satisfy(auto test) {
    return [=](Input& in) -> Parsed<char32_t> {
        if (in.has(in.offset())) {
            const auto [code, bytes] = in.characterAt(in.offset());
            if (test(code) && in.consumeTo(in.offset() + bytes)) return code;
        }
        in.miss();
        return std::nullopt;
    };
}

/// `many1(satisfy(test))` as one scan, labelled with `name` if there is one. The result is valid until
/// more is read.
template <class Test>
Parsed<std::string_view> takeWhile1(Input& in, const Test& test, std::string_view name = {}) {
    const std::size_t start = in.offset();
    const bool consumed = in.consumeWhile(test);
    in.miss(name);
    return consumed ? std::optional(in.textSince(start)) : std::nullopt;
}

/// A character or a word, which must outlive the parse. A word that goes wrong in its middle has consumed,
/// but its error lies at its start.
constexpr auto literal(std::string_view word) {
    return [=](Input& in) -> Parsed<std::string_view> {
        const std::size_t start = in.offset();
        const auto agreesAt = [&](std::size_t i) {
            return in.has(start + i) && in.byteAt(start + i) == word[i];
        };
        std::size_t matched = 0;
        while (matched < word.size() && agreesAt(matched)) ++matched;
        // Only whole characters count.
        while (matched > 0 && matched < word.size() && support::isContinuationByte(word[matched])) --matched;
        in.consumeTo(start + matched);
        if (matched == word.size()) return word;
        in.miss({Miss::Kind::Literal, start, start + matched, word});
        return std::nullopt;
    };
}

/// Any amount of white space. It expects "white space" if it found none, else one more "space".
inline constexpr auto spaces = [](Input& in) -> Parsed<Unit> {
    in.miss(in.consumeWhile([](char32_t c) { return support::isSpace(c); }) ? "space" : "white space");
    return Unit{};
};

Parsed<Unit> endOfInput(Input& in);

/// Decimal digits. A value beyond the type's range is a failure, which has consumed nothing.
Parsed<std::int64_t> decimalNumber(Input& in);

/// Any text, verbatim, up to the first ")" that closes no "(" of its own or up to the end of the input.
Parsed<std::string> balancedText(Input& in);

/// A token and the white space behind it.
constexpr auto lex(auto parser) {
    return followedBy(parser, spaces);
}

constexpr auto par(auto parser) {
    return between(lex(literal("(")), lex(literal(")")), parser);
}

/// `(KEYWORD body)` as one backtracking unit. No blank is needed behind the keyword.
constexpr auto keywordGroup(std::string_view keyword, auto body) {
    return attempt(par(then(lex(literal(keyword)), body)));
}

}  // namespace parser
