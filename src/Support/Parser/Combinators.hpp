// Parsers made of parsers.
//
// A parser is anything that can be called with an `Input&` (or a `State&`) and returns a `Parsed` value. It
// has consumed if it left the offset further on, even when it failed. Only a failure that consumed nothing
// lets a choice or a repetition go on, so every backtrack shows in a grammar as an `attempt`.
//
// Write a grammar's named rules as functions. As constants they would nest their types, and g++ needs
// gigabytes for the names of those.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Support/Parser/Input.hpp"

namespace parser {

template <class T>
using Parsed = std::optional<T>;

/// The value of a parser that has none to give.
using Unit = std::monostate;

template <class Parser, class In = Input&>
using ValueOf = typename std::invoke_result_t<const Parser&, In>::value_type;

template <class In, class First, class... Others>
concept SameValueType = (std::same_as<ValueOf<First, In&>, ValueOf<Others, In&>> && ...);

/// Yields the value and reads nothing.
constexpr auto succeed(auto value) {
    return [=](const Input&) { return std::make_optional(value); };
}

/// A `combine` for `sequence`: the record with the values as its fields.
template <class Record>
inline constexpr auto make = [](auto... fields) { return Record{std::move(fields)...}; };

/// Runs the parsers one after the other, and yields `combine` of their values.
template <class Combine, class... Parsers>
constexpr auto sequence(Combine combine, Parsers... parsers) {
    return [=](auto& in) {
        const auto fill = [&](Parsed<ValueOf<Parsers, decltype(in)>>... values) {
            const bool succeeded = ((values = parsers(in)).has_value() && ...);
            return succeeded ? std::make_optional(combine(std::move(*values)...)) : std::nullopt;
        };
        return fill(Parsed<ValueOf<Parsers, decltype(in)>>()...);
    };
}

/// Both in turn, for the value of the first.
constexpr auto followedBy(auto parser, auto next) {
    return [=](auto& in) {
        auto value = parser(in);
        if (value && !next(in)) value.reset();
        return value;
    };
}

/// Both in turn, for the value of the second.
constexpr auto then(auto first, auto parser) {
    return [=](auto& in) { return first(in) ? parser(in) : std::nullopt; };
}

constexpr auto between(auto open, auto close, auto parser) {
    return then(open, followedBy(parser, close));
}

/// The first alternative that succeeds or consumes. All need one value type: a conversion could dangle.
template <class First, class... Others>
constexpr auto choice(First first, Others... others) {
    return [=](SameValueType<First, Others...> auto& in) {
        const std::size_t start = in.offset();
        auto value = first(in);
        const auto orElse = [&](const auto& other) {
            if (!value && in.offset() == start) value = other(in);
        };
        (orElse(others), ...);
        return value;
    };
}

/// Turns a failure that consumed into one that did not. The error stays where it was found.
constexpr auto attempt(auto parser) {
    return [=](auto& in) {
        Input::Scope scope(in);
        auto value = parser(in);
        if (!value) scope.rewind();
        return value;
    };
}

/// Unless the parser consumes, `name` is all that it expects. The name must outlive the parse.
constexpr auto label(std::string_view name, auto parser) {
    return [=](auto& in) {
        Input::Scope scope(in);
        auto value = parser(in);
        if (!scope.consumed()) scope.relabel(name, !value);
        return value;
    };
}

/// Zero or more, of a parser that consumes when it succeeds. Only the last attempt's error survives.
constexpr auto many(auto parser) {
    return [=](auto& in) {
        std::vector<ValueOf<decltype(parser), decltype(in)>> values;
        for (;; in.forgetMisses()) {
            const std::size_t start = in.offset();
            auto value = parser(in);
            if (!value) return in.offset() == start ? std::optional(std::move(values)) : std::nullopt;
            values.push_back(std::move(*value));
        }
    };
}

namespace detail {

inline constexpr auto prepend = [](auto first, auto rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
};

}  // namespace detail

constexpr auto many1(auto parser) {
    return sequence(detail::prepend, parser, many(parser));
}

/// Zero or more with a separator between them.
constexpr auto sepBy(auto parser, auto separator) {
    const auto none = [](auto& in) {
        return std::optional(std::vector<ValueOf<decltype(parser), decltype(in)>>());
    };
    return choice(sequence(detail::prepend, parser, many(then(separator, parser))), none);
}

/// Hands the parser's value to `update(value, record)`, with the record of the `State`.
constexpr auto updating(auto parser, auto update) {
    return [=](auto& in) -> Parsed<Unit> {
        auto value = parser(in);
        if (!value) return std::nullopt;
        update(std::move(*value), in.user);
        return Unit{};
    };
}

/// The parser's value or its error. What it leaves unread is ignored.
template <class Parser, class In>
std::variant<ValueOf<Parser, In&>, ParseError> run(const Parser& parser, In&& in) {
    if (auto value = parser(in)) return std::move(*value);
    return in.error();
}

}  // namespace parser
