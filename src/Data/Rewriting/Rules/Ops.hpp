// Operations on a list of rules: rule by rule in list order, and no further than the answer needs.
#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "Data/Rewriting/Rule/Ops.hpp"
#include "Support/Lists.hpp"

namespace rewriting::rules {

template <class F, class V>
std::vector<Term<F, V>> lhss(const Rules<F, V>& rules) {
    return support::mapList(rules, [](const auto& rule) { return rule.lhs; });
}

template <class F, class V>
std::vector<Term<F, V>> rhss(const Rules<F, V>& rules) {
    return support::mapList(rules, [](const auto& rule) { return rule.rhs; });
}

template <class F, class V>
std::vector<V> vars(const Rules<F, V>& rules) {
    // std::accumulate moves the growing vector into each step, so it is not copied on the way in.
    // An empty list of rules gives an empty vector.
    return std::accumulate(rules.begin(), rules.end(), std::vector<V>{}, rule::appendVars<F, V>);
}

template <class F, class V>
std::vector<F> funs(const Rules<F, V>& rules) {
    // The list is nearly as large as the rules, so it is worth not growing it.
    std::size_t nodes = 0;
    // Variables are counted along with symbols, which makes this an upper bound: f(x,y) -> x has 3
    // + 1 = 4 nodes but only one symbol. The counts come from the size kept in each top node, so
    // no term is traversed here.
    for (const auto& rule : rules) nodes += rule.lhs.nodes().size() + rule.rhs.nodes().size();
    std::vector<F> room;
    room.reserve(nodes);
    // The vector has to be moved in, since a copy of it need not keep the reserved capacity.
    return std::accumulate(rules.begin(), rules.end(), std::move(room), rule::appendFuns<F, V>);
}

// The accumulator is taken by value, so a caller that is done with its vector can move it in.
template <class F, class V>
std::vector<V> varsDL(const Rules<F, V>& rules, std::vector<V> accumulator) {
    return support::append(vars(rules), std::move(accumulator));
}

template <class F, class V>
std::vector<F> funsDL(const Rules<F, V>& rules, std::vector<F> accumulator) {
    return support::append(funs(rules), std::move(accumulator));
}

template <class OnSymbol, class OnVar, class F, class V>
auto map(OnSymbol&& onSymbol, OnVar&& onVar, Rules<F, V> rules) {
    // Both functions are passed on as lvalues because they serve every rule in turn; forwarding
    // them would let the first rule consume them.
    const auto mapRule = [&](const auto& rule) { return rule::map(onSymbol, onVar, rule); };
    return support::mapList(std::move(rules), mapRule);
}

/// The rules all of whose symbols pass the test.
template <class Test, class F, class V>
Rules<F, V> restrictFuns(Test test, const Rules<F, V>& rules) {
    Rules<F, V> kept;
    // Kept rules stay in list order. A rule without any symbols passes whatever the test is, since
    // all_of holds for an empty list. The test is copied for each rule, so state that it gathers
    // does not carry over to the next.
    std::ranges::copy_if(rules, std::back_inserter(kept),
                         [&](const auto& rule) { return std::ranges::all_of(rule::funs(rule), test); });
    return kept;
}

template <class F, class V>
bool isLinear(const Rules<F, V>& rules) {
    // An empty list passes, as it does in the other tests built on all_of. The template arguments
    // are spelled out because a bare function template name cannot be deduced as a predicate.
    return std::ranges::all_of(rules, rule::isLinear<F, V>);
}

template <class F, class V>
bool isLeftLinear(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isLeftLinear<F, V>);
}

template <class F, class V>
bool isRightLinear(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isRightLinear<F, V>);
}

template <class F, class V>
bool isGround(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isGround<F, V>);
}

template <class F, class V>
bool isLeftGround(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isLeftGround<F, V>);
}

template <class F, class V>
bool isRightGround(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isRightGround<F, V>);
}

template <class F, class V>
bool isValid(const Rules<F, V>& rules) {
    return std::ranges::all_of(rules, rule::isValid<F, V>);
}

template <class F, class V>
bool isErasing(const Rules<F, V>& rules) {
    // One such rule is enough, and an empty list gives false, as in the other tests built on
    // any_of.
    return std::ranges::any_of(rules, rule::isErasing<F, V>);
}

template <class F, class V>
bool isCreating(const Rules<F, V>& rules) {
    return std::ranges::any_of(rules, rule::isCreating<F, V>);
}

template <class F, class V>
bool isDuplicating(const Rules<F, V>& rules) {
    return std::ranges::any_of(rules, rule::isDuplicating<F, V>);
}

template <class F, class V>
bool isCollapsing(const Rules<F, V>& rules) {
    return std::ranges::any_of(rules, rule::isCollapsing<F, V>);
}

template <class F, class V>
bool isExpanding(const Rules<F, V>& rules) {
    return std::ranges::any_of(rules, rule::isExpanding<F, V>);
}

}  // namespace rewriting::rules
