// Syntactic matching, in one pass over the nodes of the pattern.
#pragma once

#include <optional>

#include "Data/Rewriting/Substitution/Type.hpp"

namespace rewriting::substitution {

/// The substitution that turns `pattern` into `subject`. The subject's variables behave as constants.
template <class F, class V, class W>
std::optional<Substitution<V, F, W>> match(const Term<F, V>& pattern, const Term<F, W>& subject) {
    Substitution<V, F, W> bindings;
    const TermNode<F, W>* found = &subject.top();
    for (const auto& wanted : pattern.nodes()) {
        if (wanted.isVar()) {
            const Term<F, W> subterm = subject.subterm(*found);
            const auto [binding, isNew] = bindings.emplace(wanted.variable(), subterm);
            if (!isNew && binding->second != subterm) return std::nullopt;
            found = found->end();
        } else if (!found->isVar() && wanted.symbol() == found->symbol() &&
                   wanted.arity() == found->arity()) {
            ++found;
        } else {
            return std::nullopt;
        }
    }
    return bindings;
}

}  // namespace rewriting::substitution
