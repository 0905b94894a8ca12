// The debug text of values, such as `Rule {lhs = Fun "f" [Var "x"], rhs = Var "x"}`. Error reports are
// written in it too. A type joins in with a `show(value, precedence)` in its own namespace.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace support {

/// The precedence of a constructor's argument, at which anything with fields needs parentheses.
inline constexpr int argumentPrecedence = 11;

/// The text as a string literal, in ASCII.
std::string show(std::string_view text, int precedence = 0);
std::string characterLiteral(char32_t character);

std::string parenthesiseIf(bool needed, std::string text);

template <std::integral Integer>
std::string show(Integer number, int precedence = 0) {
    return parenthesiseIf(number < Integer{} && precedence >= 7, std::to_string(number));
}

template <class T>
std::string show(const std::vector<T>& items, int precedence = 0);
template <class T>
std::string show(const std::optional<T>& value, int precedence = 0);
template <class A, class B>
std::string show(const std::pair<A, B>& pair, int precedence = 0);
template <class Key, class Value>
std::string show(const std::map<Key, Value>& map, int precedence = 0);
template <class... Alternatives>
std::string show(const std::variant<Alternatives...>& value, int precedence = 0);

/// `Name first second`
template <class... Fields>
std::string showConstructor(int precedence, std::string name, const Fields&... fields) {
    ((name += ' ', name += show(fields, argumentPrecedence)), ...);
    return parenthesiseIf(precedence >= argumentPrecedence, std::move(name));
}

struct ShownField {
    template <class T>
    ShownField(const std::string& name, const T& value) : text(name + " = " + show(value, 0)) {}

    std::string text;
};

/// `Name {first = 1, second = 2}`
std::string showRecord(int precedence, std::string name, const std::vector<ShownField>& fields);

template <class T>
std::string show(const std::vector<T>& items, int /*precedence*/) {
    std::string text = "[";
    const char* separator = "";
    for (const T& item : items) text.append(std::exchange(separator, ",")).append(show(item, 0));
    return text + ']';
}

template <class T>
std::string show(const std::optional<T>& value, int precedence) {
    return value ? showConstructor(precedence, "Just", *value) : "Nothing";
}

template <class A, class B>
std::string show(const std::pair<A, B>& pair, int /*precedence*/) {
    return '(' + show(pair.first, 0) + ',' + show(pair.second, 0) + ')';
}

template <class Key, class Value>
std::string show(const std::map<Key, Value>& map, int precedence) {
    return show(std::vector<std::pair<Key, Value>>(map.begin(), map.end()), precedence);
}

template <class... Alternatives>
std::string show(const std::variant<Alternatives...>& value, int precedence) {
    return std::visit([&](const auto& alternative) { return show(alternative, precedence); }, value);
}

}  // namespace support
