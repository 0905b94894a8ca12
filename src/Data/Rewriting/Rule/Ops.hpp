// Operations on one rule. Whatever looks at both sides looks at the left one first.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Data/Rewriting/Rule/Type.hpp"
#include "Data/Rewriting/Substitution/Match.hpp"
#include "Data/Rewriting/Substitution/Ops.hpp"
#include "Data/Rewriting/Term/Ops.hpp"
#include "Support/Lists.hpp"

namespace rewriting::rule {
namespace detail {

/// Whether `whole` has all the variables of `part`; with a multiset, whether it has each as often.
template <class Set, class F, class V>
bool includesVariables(const Term<F, V>& whole, const Term<F, V>& part) {
    const auto variables = [](const Term<F, V>& term) {
        const std::vector<V> occurrences = term::vars(term);
        return Set(occurrences.begin(), occurrences.end());
    };
    const Set present = variables(whole);
    const Set needed = variables(part);
    return std::includes(present.begin(), present.end(), needed.begin(), needed.end());
}

}  // namespace detail

template <class Test, class F, class V>
bool both(Test test, const Rule<F, V>& rule) {
    return test(rule.lhs) && test(rule.rhs);
}

template <class OnTerm, class F, class V>
auto left(OnTerm onTerm, const Rule<F, V>& rule) {
    return onTerm(rule.lhs);
}

template <class OnTerm, class F, class V>
auto right(OnTerm onTerm, const Rule<F, V>& rule) {
    return onTerm(rule.rhs);
}

template <class F, class V>
std::vector<V> appendVars(std::vector<V> front, const Rule<F, V>& rule) {
    return term::appendVars(term::appendVars(std::move(front), rule.lhs), rule.rhs);
}

template <class F, class V>
std::vector<F> appendFuns(std::vector<F> front, const Rule<F, V>& rule) {
    return term::appendFuns(term::appendFuns(std::move(front), rule.lhs), rule.rhs);
}

template <class F, class V>
std::vector<V> vars(const Rule<F, V>& rule) {
    return appendVars({}, rule);
}

template <class F, class V>
std::vector<F> funs(const Rule<F, V>& rule) {
    return appendFuns({}, rule);
}

template <class F, class V>
std::vector<V> varsDL(const Rule<F, V>& rule, std::vector<V> accumulator) {
    return support::append(vars(rule), std::move(accumulator));
}

template <class F, class V>
std::vector<F> funsDL(const Rule<F, V>& rule, std::vector<F> accumulator) {
    return support::append(funs(rule), std::move(accumulator));
}

/// Each side by itself: f(x) -> g(x) is linear.
template <class F, class V>
bool isLinear(const Rule<F, V>& rule) {
    return both(term::isLinear<F, V>, rule);
}

template <class F, class V>
bool isLeftLinear(const Rule<F, V>& rule) {
    return term::isLinear(rule.lhs);
}

template <class F, class V>
bool isRightLinear(const Rule<F, V>& rule) {
    return term::isLinear(rule.rhs);
}

template <class F, class V>
bool isGround(const Rule<F, V>& rule) {
    return both(term::isGround<F, V>, rule);
}

template <class F, class V>
bool isLeftGround(const Rule<F, V>& rule) {
    return term::isGround(rule.lhs);
}

template <class F, class V>
bool isRightGround(const Rule<F, V>& rule) {
    return term::isGround(rule.rhs);
}

template <class OnVar, class F, class V>
auto rename(OnVar&& onVar, const Rule<F, V>& rule) {
    return mapSides([&](const auto& side) { return term::rename(onVar, side); }, rule);
}

/// Some variable of the left side is missing on the right.
template <class F, class V>
bool isErasing(const Rule<F, V>& rule) {
    return !detail::includesVariables<std::set<V>>(rule.rhs, rule.lhs);
}

/// Some variable of the right side is missing on the left.
template <class F, class V>
bool isCreating(const Rule<F, V>& rule) {
    return !detail::includesVariables<std::set<V>>(rule.lhs, rule.rhs);
}

/// Some variable occurs more often on the right than on the left, where it may be missing.
template <class F, class V>
bool isDuplicating(const Rule<F, V>& rule) {
    return !detail::includesVariables<std::multiset<V>>(rule.lhs, rule.rhs);
}

template <class F, class V>
bool isCollapsing(const Rule<F, V>& rule) {
    return term::isVar(rule.rhs);
}

template <class F, class V>
bool isExpanding(const Rule<F, V>& rule) {
    return term::isVar(rule.lhs);
}

/// A rule that rewriting can use: its left side is no variable and binds all that the right side needs.
template <class F, class V>
bool isValid(const Rule<F, V>& rule) {
    return !isCreating(rule) && term::isFun(rule.lhs);
}

/// Whether one substitution turns both sides of `pattern` into those of `rule`.
template <class F, class V, class W>
bool isInstanceOf(const Rule<F, V>& rule, const Rule<F, W>& pattern) {
    auto onLeft = substitution::match(pattern.lhs, rule.lhs);
    if (!onLeft) return false;
    const auto onRight = substitution::match(pattern.rhs, rule.rhs);
    return onRight && substitution::merge(std::move(*onLeft), *onRight);
}

template <class F, class V, class W>
bool isVariantOf(const Rule<F, V>& a, const Rule<F, W>& b) {
    return isInstanceOf(a, b) && isInstanceOf(b, a);
}

}  // namespace rewriting::rule
