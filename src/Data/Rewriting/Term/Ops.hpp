// Operations on one term. None recurses, and each is linear in the size of the term, apart from look-ups in
// ordered sets of variables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Data/Rewriting/Substitution/Match.hpp"
#include "Data/Rewriting/Term/Type.hpp"
#include "Support/Lists.hpp"

namespace rewriting {

/// The way from a term's root to a subterm: argument indices from 0, outermost first.
using Position = std::vector<std::int64_t>;

using Arity = std::int64_t;

namespace term {

/// Pairs every symbol with the number of arguments that it has at that occurrence.
template <class F, class V>
auto withArity(const Term<F, V>& term) {
    using G = std::pair<F, Arity>;
    // Relabelling keeps the shape, so the same symbol can come out with different arities: in
    // f(f(x),y) the outer f becomes (f,2) and the inner one (f,1). Counting arguments hops from
    // sibling to sibling, so over the whole term each node is counted at most once.
    return term.template relabel<G, V>([](const auto& node) -> Root<G, V> {
        if (node.isVar()) return Variable<V>{node.variable()};
        return Symbol<G>{G(node.symbol(), static_cast<Arity>(node.arity()))};
    });
}

// An empty position yields the term itself; an index that is negative or too large yields nothing.
template <class F, class V>
std::optional<Term<F, V>> subtermAt(const Term<F, V>& term, const Position& position) {
    const TermNode<F, V>* node = &term.top();
    for (std::int64_t index : position) {
        // The index is signed and the arity unsigned, hence the comparison that respects sign. A
        // variable has arity 0, so no step can lead below one.
        if (index < 0 || std::cmp_greater_equal(index, node->arity())) return std::nullopt;
        // Each hop to end() skips one whole argument. In f(g(x),y) the nodes are f, g, x, y; for
        // index 1 the walk starts at g, whose size is 2, and lands on y.
        for (node = node->firstArgument(); index > 0; --index) node = node->end();
    }
    return term.subterm(*node);
}

/// In pre-order, once for each occurrence.
template <class F, class V>
std::vector<Term<F, V>> properSubterms(const Term<F, V>& term) {
    std::vector<Term<F, V>> result;
    // Every node but the first begins a proper subterm, and a term has at least one node, so
    // dropping the first is in range. The results share the term's array instead of copying nodes.
    for (const auto& node : term.nodes().subspan(1)) result.push_back(term.subterm(node));
    return result;
}

template <class F, class V>
std::vector<Term<F, V>> subterms(const Term<F, V>& term) {
    return support::append({term}, properSubterms(term));
}

template <class F, class V>
std::optional<Term<F, V>> replaceAt(const Term<F, V>& term, const Position& position,
                                    const Term<F, V>& replacement) {
    // The subterm shares the array of `term`, which is what lets the address comparisons below
    // locate it during the walk.
    const auto old = subtermAt(term, position);
    if (!old) return std::nullopt;
    // In pre-order a subterm is one contiguous run of nodes, so everything before its top or from
    // its end onwards is kept.
    const auto stays = [&](const auto& node) { return &node < &old->top() || &node >= old->top().end(); };

    typename Term<F, V>::Builder builder;
    const auto enter = [&](const auto& node) {
        // The replacement goes in once, at the old top, and the rest of the old run is skipped.
        // For f(g(x),y) with z at position 0, f is opened, z is added, g and x are passed over, y
        // is added and f is closed, which gives f(z,y).
        if (&node == &old->top()) builder.add(replacement);
        if (stays(node)) node.isVar() ? builder.addVar(node.variable()) : builder.open(node.symbol());
    };
    const auto leave = [&](const auto& node) {
        // Must mirror `enter`: closing a skipped application would close one of its ancestors
        // instead. The builder works out the ancestors' sizes anew as they close, so the
        // replacement may differ in size.
        if (stays(node) && !node.isVar()) builder.close();
    };
    walk(term, enter, leave);
    return std::move(builder).finish();
}

/// `front` followed by the variable occurrences. Lists over many terms grow this way, at the cheap end.
template <class F, class V>
std::vector<V> appendVars(std::vector<V> front, const Term<F, V>& term) {
    for (const auto& node : term.nodes()) {
        if (node.isVar()) front.push_back(node.variable());
    }
    return front;
}

/// `front` followed by the symbol occurrences, in pre-order.
template <class F, class V>
std::vector<F> appendFuns(std::vector<F> front, const Term<F, V>& term) {
    for (const auto& node : term.nodes()) {
        if (!node.isVar()) front.push_back(node.symbol());
    }
    return front;
}

template <class F, class V>
std::vector<V> vars(const Term<F, V>& term) {
    // Repeats are kept, so f(x,y,x) gives x, y, x; isLinear relies on this.
    return appendVars({}, term);
}

template <class F, class V>
std::vector<F> funs(const Term<F, V>& term) {
    return appendFuns({}, term);
}

template <class F, class V>
std::vector<V> varsDL(const Term<F, V>& term, std::vector<V> accumulator) {
    return support::append(vars(term), std::move(accumulator));
}

template <class F, class V>
std::vector<F> funsDL(const Term<F, V>& term, std::vector<F> accumulator) {
    return support::append(funs(term), std::move(accumulator));
}

template <class F, class V>
Root<F, V> root(const Term<F, V>& term) {
    return term.top().root;
}

template <class F, class V>
bool isVar(const Term<F, V>& term) {
    return term.top().isVar();
}

template <class F, class V>
bool isFun(const Term<F, V>& term) {
    return !isVar(term);
}

template <class F, class V>
bool isGround(const Term<F, V>& term) {
    return std::ranges::none_of(term.nodes(), &TermNode<F, V>::isVar);
}

template <class F, class V>
bool isLinear(const Term<F, V>& term) {
    const std::vector<V> occurrences = vars(term);
    // The set drops repeats, so the sizes differ exactly when a variable occurs twice: f(x,y,x)
    // has 3 occurrences but 2 distinct variables. A ground term is linear, with 0 of each.
    return std::set<V>(occurrences.begin(), occurrences.end()).size() == occurrences.size();
}

template <class F, class V, class W>
bool isInstanceOf(const Term<F, V>& term, const Term<F, W>& pattern) {
    // The pattern goes first in `match`, the reverse of the order here. f(a(),b()) is no instance
    // of f(x,x), as x would need two different bindings.
    return substitution::match(pattern, term).has_value();
}

template <class F, class V, class W>
bool isVariantOf(const Term<F, V>& a, const Term<F, W>& b) {
    // Both directions are needed: f(x,x) is an instance of f(x,y), but not the other way round.
    // Each match starts with no bindings, so shared names do not interfere and f(x,y) is a variant
    // of f(y,x).
    return isInstanceOf(a, b) && isInstanceOf(b, a);
}

template <class OnVar, class F, class V>
auto rename(OnVar&& onVar, const Term<F, V>& term) {
    // Nothing keeps distinct variables apart: if `onVar` sends x and y both to z, f(x,y) becomes
    // f(z,z) and is no longer linear.
    return map(std::identity{}, onVar, term);
}

}  // namespace term
}  // namespace rewriting
