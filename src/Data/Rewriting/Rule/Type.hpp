// Rewrite rules, which also serve as the equations of a theory. Any two terms make one; `rule::isValid` tells
// whether rewriting can use it.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "Data/Rewriting/Term/Type.hpp"

namespace rewriting {

template <class F, class V>
struct Rule {
    Term<F, V> lhs;
    Term<F, V> rhs;

    bool operator==(const Rule&) const = default;
    std::weak_ordering operator<=>(const Rule&) const = default;
};

template <class F, class V>
Rule(Term<F, V>, Term<F, V>) -> Rule<F, V>;

template <class F, class V>
using Rules = std::vector<Rule<F, V>>;

template <class F, class V>
std::string show(const Rule<F, V>& rule, int precedence = 0) {
    return support::showRecord(precedence, "Rule", {{"lhs", rule.lhs}, {"rhs", rule.rhs}});
}

namespace rule {

template <class OnTerm, class F, class V>
auto mapSides(OnTerm onTerm, const Rule<F, V>& rule) {
    return Rule{onTerm(rule.lhs), onTerm(rule.rhs)};
}

template <class OnSymbol, class OnVar, class F, class V>
auto map(OnSymbol&& onSymbol, OnVar&& onVar, const Rule<F, V>& rule) {
    return mapSides([&](const auto& side) { return term::map(onSymbol, onVar, side); }, rule);
}

}  // namespace rule
}  // namespace rewriting
