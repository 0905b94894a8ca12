// Applying and combining substitutions. Write `substitution::apply` in full: a bare `apply` also finds the
// standard library's.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Data/Rewriting/Context/Type.hpp"
#include "Data/Rewriting/Rule/Type.hpp"
#include "Data/Rewriting/Substitution/Type.hpp"
#include "Support/Lists.hpp"

namespace rewriting::substitution {
namespace detail {

/// Copies a term, leaving it to `addFor(variable, builder)` what stands in place of each variable.
template <class W, class F, class V, class AddFor>
Term<F, W> replaceVariables(const Term<F, V>& term, AddFor addFor) {
    typename Term<F, W>::Builder builder;
    const auto enter = [&](const auto& node) {
        node.isVar() ? addFor(node.variable(), builder) : builder.open(node.symbol());
    };
    const auto leave = [&](const auto& node) {
        if (!node.isVar()) builder.close();
    };
    term::walk(term, enter, leave);
    return std::move(builder).finish();
}

}  // namespace detail

/// Replaces the bound variables in one pass: what is put in is not substituted again.
template <class F, class V>
Term<F, V> apply(const Substitution<V, F>& bindings, const Term<F, V>& term) {
    return detail::replaceVariables<V>(term, [&](const V& variable, auto& builder) {
        const auto binding = bindings.find(variable);
        binding == bindings.end() ? builder.addVar(variable) : builder.add(binding->second);
    });
}

template <class F, class V>
Rule<F, V> applyRule(const Substitution<V, F>& bindings, const Rule<F, V>& rule) {
    return rule::mapSides([&](const auto& side) { return substitution::apply(bindings, side); }, rule);
}

template <class F, class V>
Ctxt<F, V> applyCtxt(const Substitution<V, F>& bindings, const Ctxt<F, V>& context) {
    const auto applyAll = [&](const std::vector<Term<F, V>>& terms) {
        return support::mapList(terms, [&](const auto& term) { return substitution::apply(bindings, term); });
    };
    Ctxt<F, V> result = Hole;
    for (const auto& [symbol, left, right] : context.layers()) {
        result = Ctxt<F, V>(symbol, applyAll(left), std::move(result), applyAll(right));
    }
    return result;
}

/// As `apply`, into another variable type; so there is a result only if every variable is bound.
template <class F, class V, class W>
std::optional<Term<F, W>> gApply(const Substitution<V, F, W>& bindings, const Term<F, V>& term) {
    const auto isUnbound = [&](const auto& node) {
        return node.isVar() && !bindings.contains(node.variable());
    };
    if (std::ranges::any_of(term.nodes(), isUnbound)) return std::nullopt;
    return detail::replaceVariables<W>(
        term, [&](const V& variable, auto& builder) { builder.add(bindings.at(variable)); });
}

/// The substitution that acts as `inner` followed by `outer`.
template <class F, class V>
Substitution<V, F> compose(const Substitution<V, F>& outer, Substitution<V, F> inner) {
    for (auto& binding : inner) binding.second = substitution::apply(outer, binding.second);
    inner.insert(outer.begin(), outer.end());
    return inner;
}

/// The union of two substitutions, if they agree on the variables that both bind.
template <class F, class V, class W>
std::optional<Substitution<V, F, W>> merge(Substitution<V, F, W> first, const Substitution<V, F, W>& second) {
    for (const auto& binding : second) {
        const auto [kept, isNew] = first.insert(binding);
        if (!isNew && kept->second != binding.second) return std::nullopt;
    }
    return first;
}

}  // namespace rewriting::substitution
