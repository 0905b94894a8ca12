/*
 * Parsers that scan the input directly; a failure may or may not have consumed, which decides
 * whether a `choice` goes on.
 */
#include "Support/Parser/Tokens.hpp"

#include <charconv>

namespace parser {

Parsed<Unit> endOfInput(Input& in) {
    if (!in.has(in.offset())) return Unit{};
    in.miss({Miss::Kind::Raised, in.offset(), in.offset(), "end of input"});
    return std::nullopt;
}

Parsed<std::int64_t> decimalNumber(Input& in) {
    Input::Scope scope(in);
    const auto digits = takeWhile1(in, support::isDigit, "digit");
    std::int64_t value = 0;
    // `from_chars` reports a value that does not fit, and the digits are then given back.
    if (digits && std::from_chars(digits->data(), digits->data() + digits->size(), value).ec == std::errc{}) {
        return value;
    }
    scope.rewind();
    return std::nullopt;
}

// From `a(b)c)` it takes `a(b)c`. An unclosed "(" fails at the end of the input, having consumed.
Parsed<std::string> balancedText(Input& in) {
    const std::size_t start = in.offset();
    for (std::size_t depth = 0;;) {
        in.consumeWhile([](char32_t c) { return c != '(' && c != ')'; });
        if (literal("(")(in)) {
            ++depth;
        } else if (depth == 0) {
            return std::string(in.textSince(start));
        } else if (literal(")")(in)) {
            --depth;
        } else {
            return std::nullopt;
        }
    }
}

}  // namespace parser
