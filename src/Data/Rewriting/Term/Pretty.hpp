// Terms as documents. The caller says how a symbol and a variable are written.
#pragma once

#include <utility>
#include <vector>

#include "Data/Rewriting/Term/Type.hpp"
#include "Support/Doc/Doc.hpp"
#include "Support/Doc/Pretty.hpp"

namespace rewriting {

using doc::Doc;
using doc::pretty;
using doc::prettyList;

/// `f(x,c())`: a constant keeps its parentheses, which is all that tells it from a variable.
template <class PrintSymbol, class PrintVar, class F, class V>
Doc prettyTerm(const PrintSymbol& printSymbol, const PrintVar& printVar, const Term<F, V>& term) {
    const Doc open = doc::text("(");
    const Doc close = doc::text(")");
    const Doc comma = doc::text(",");
    const auto onVar = [&](const V& variable) -> Doc { return printVar(variable); };
    const auto onFun = [&](const F& symbol, std::vector<Doc> arguments) {
        return printSymbol(symbol) + doc::encloseSep(open, close, comma, std::move(arguments));
    };
    return term::fold(onVar, onFun, term);
}

template <doc::Pretty F, doc::Pretty V>
Doc pretty(const Term<F, V>& term) {
    return prettyTerm(doc::prettyPrinter, doc::prettyPrinter, term);
}

}  // namespace rewriting
