// The syntax of terms:
//
//     term = attempt(variable) | symbol, optionally followed by par(sepBy(term, lex(",")))
//
// A term parser starts at the term's first character and stops behind the white space that follows it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Data/Rewriting/Term/Type.hpp"
#include "Data/Rewriting/Utils/Parse.hpp"
#include "Support/TextMap.hpp"

namespace rewriting {

/// Terms as the readers give them.
using TextTerm = Term<Text, Text>;

namespace term {
namespace detail {

/// The grammar above as a loop, since the depth is the input's to choose. It makes the same tests in the same
/// order, and so gives the same errors.
template <class F, class V, class In, class ParseSymbol, class ParseVariable>
parser::Parsed<Term<F, V>> readTerm(In& in, const ParseSymbol& symbol, const ParseVariable& variable) {
    constexpr auto open = lex(parser::literal("("));
    constexpr auto comma = lex(parser::literal(","));
    constexpr auto close = lex(parser::literal(")"));

    typename Term<F, V>::Builder builder;
    std::vector<bool> hasComma;  // for each argument list that is open
    for (;;) {
        const std::size_t start = in.offset();
        if (auto name = variable(in)) {
            builder.addVar(std::move(*name));
        } else if (auto head = symbol(in)) {
            builder.open(std::move(*head));
            if (open(in)) {
                hasComma.push_back(false);
                continue;
            }
            builder.close();
        } else {
            const bool listIsEmpty = in.offset() == start && !hasComma.empty() && !hasComma.back();
            if (!listIsEmpty || !close(in)) return std::nullopt;
            builder.close();
            hasComma.pop_back();
        }

        // A term is complete, and with it perhaps some around it.
        for (;; hasComma.pop_back()) {
            if (hasComma.empty()) return std::move(builder).finish();
            // As in any repetition, which is why "f(a,b" does not list "(" among what it expects.
            if (hasComma.back()) in.forgetMisses();
            if (comma(in)) break;
            if (!close(in)) return std::nullopt;
            builder.close();
        }
        hasComma.back() = true;
    }
}

}  // namespace detail

/// A parser of terms, from one of function symbols and one of variables. A variable takes no arguments.
auto parse(auto symbol, auto variable) {
    return parser::label("term", [symbol, tryVariable = parser::attempt(variable)](auto& in) {
        using F = parser::ValueOf<decltype(symbol), decltype(in)>;
        using V = parser::ValueOf<decltype(variable), decltype(in)>;
        return detail::readTerm<F, V>(in, symbol, tryVariable);
    });
}

auto parseFun(auto identifier) {
    return parser::label("function symbol", lex(identifier));
}

/// An identifier that is one of `names`. The index of the names is built once, here.
auto parseVar(auto identifier, const std::vector<Text>& names) {
    const auto index = std::make_shared<const support::TextSet>(names);
    return parser::label("variable", [index, token = lex(identifier)](auto& in) {
        auto name = token(in);
        if (name && !index->contains(*name)) name.reset();
        return name;
    });
}

/// A name of the problem-file format: anything up to white space, a parenthesis or a comma.
parser::Parsed<Text> identWST(parser::Input& in);

using TermParser = std::function<parser::Parsed<TextTerm>(parser::Input&)>;

/// The terms of the problem-file format, in which every name but the `variables` is a function symbol.
TermParser parseWST(const std::vector<Text>& variables);

/// The term at the very start of `text`. What follows it is ignored.
std::variant<TextTerm, parser::ParseError> fromString(const std::vector<Text>& variables, std::string text);

/// As `fromString`, but prints the error on standard output and throws an `IOError`.
TextTerm parseIO(const std::vector<Text>& variables, std::string text);

}  // namespace term
}  // namespace rewriting
