// The usual document of a value. A type joins in with a `pretty(value)` in its own namespace.
#pragma once

#include <vector>

#include "Support/Doc/Doc.hpp"
#include "Support/Lists.hpp"

namespace doc {

inline Doc pretty(const support::Text& characters) {
    return string(characters);
}

template <class T>
concept Pretty = requires(const T& value) {
    Doc(pretty(value));
};

/// `pretty` as a value that can be passed on.
inline constexpr auto prettyPrinter = [](const Pretty auto& value) { return pretty(value); };

template <Pretty T>
Doc prettyList(const std::vector<T>& items) {
    return encloseSep(text("["), text("]"), text(","), support::mapList(items, prettyPrinter));
}

}  // namespace doc
