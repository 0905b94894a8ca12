#pragma once

#include <map>

#include "Data/Rewriting/Term/Type.hpp"

namespace rewriting {

/// Binds variables of type V to terms with variables of type W. A variable that is no key is unbound.
template <class V, class F, class W = V>
using Substitution = std::map<V, Term<F, W>>;

}  // namespace rewriting
