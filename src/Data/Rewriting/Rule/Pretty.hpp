// Rules as documents.
#pragma once

#include <utility>

#include "Data/Rewriting/Rule/Type.hpp"
#include "Data/Rewriting/Term/Pretty.hpp"

namespace rewriting {

/// `lhs -> rhs`, where a right side that does not fit moves to the next line.
template <class PrintSymbol, class PrintVar, class F, class V>
Doc prettyRule(const Doc& arrow, const PrintSymbol& printSymbol, const PrintVar& printVar,
               const Rule<F, V>& rule) {
    Doc left = doc::joinWithSpace(prettyTerm(printSymbol, printVar, rule.lhs), arrow);
    return doc::hang(2, doc::joinWithSoftline(std::move(left), prettyTerm(printSymbol, printVar, rule.rhs)));
}

template <doc::Pretty F, doc::Pretty V>
Doc pretty(const Rule<F, V>& rule) {
    return prettyRule(doc::text("->"), doc::prettyPrinter, doc::prettyPrinter, rule);
}

}  // namespace rewriting
