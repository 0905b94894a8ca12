// A rewriting problem and its parts. They hold whatever they are given: nothing checks that the fields agree,
// lists keep their order and their repeats, and an absent field is not the same as an empty one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Data/Rewriting/Rules/Ops.hpp"
#include "Support/Lists.hpp"
#include "Support/Show.hpp"

namespace rewriting {

// In problem files `BasicTerms` is written CONSTRUCTOR-BASED and `AllTerms` is written FULL.
enum class StartTerms { AllTerms, BasicTerms };
// `Full` is what a problem has without a STRATEGY declaration; the file format here has words only
// for the other two.
enum class Strategy { Innermost, Full, Outermost };

/// A named property, such as AC, and the symbols that have it.
template <class F>
struct SymbolProperty {
    Text name;
    std::vector<F> symbols;
    bool operator==(const SymbolProperty&) const = default;
};

// The sides are ordered for comparison: an entry with the equation `a == b` differs from one with
// `b == a`.
template <class F, class V>
struct Equations {
    Rules<F, V> equations;
    bool operator==(const Equations&) const = default;
};

// One entry of a theory, not the whole: a problem holds a list of these, in which both kinds may
// mix.
template <class F, class V>
using Theory = std::variant<SymbolProperty<F>, Equations<F, V>>;

// Strict rules are written `->` and weak ones `->=`. How the two were interleaved in a file is not
// kept.
template <class F, class V>
struct RulesPair {
    Rules<F, V> strictRules;
    Rules<F, V> weakRules;
    bool operator==(const RulesPair&) const = default;
};

// A list, not a map, so `(f 1) (f 2)` keeps both entries.
template <class F>
using Signature = std::vector<std::pair<F, Arity>>;

template <class F, class V>
struct Problem {
    StartTerms startTerms = StartTerms::AllTerms;
    Strategy strategy = Strategy::Full;
    std::optional<std::vector<Theory<F, V>>> theory;
    RulesPair<F, V> rules;
    std::vector<V> variables;
    // The reader fills this from the rules alone, not from signature or theory, and nothing here
    // updates it when `rules` is changed later.
    std::vector<F> symbols;
    std::optional<Signature<F>> signature;
    // Also gets the text of groups that the reader could not take as declarations.
    std::optional<std::string> comment;
};

/// Problems as the reader gives them.
using TextProblem = Problem<Text, Text>;

inline std::string show(StartTerms startTerms, int /*precedence*/ = 0) {
    return startTerms == StartTerms::AllTerms ? "AllTerms" : "BasicTerms";
}

inline std::string show(Strategy strategy, int /*precedence*/ = 0) {
    if (strategy == Strategy::Full) return "Full";
    return strategy == Strategy::Innermost ? "Innermost" : "Outermost";
}

template <class F>
std::string show(const SymbolProperty<F>& property, int precedence = 0) {
    return support::showConstructor(precedence, "SymbolProperty", property.name, property.symbols);
}

template <class F, class V>
std::string show(const Equations<F, V>& entry, int precedence = 0) {
    return support::showConstructor(precedence, "Equations", entry.equations);
}

template <class F, class V>
std::string show(const RulesPair<F, V>& rules, int precedence = 0) {
    return support::showRecord(precedence, "RulesPair",
                               {{"strictRules", rules.strictRules}, {"weakRules", rules.weakRules}});
}

template <class F, class V>
std::string show(const Problem<F, V>& problem, int precedence = 0) {
    return support::showRecord(precedence, "Problem",
                               {{"startTerms", problem.startTerms},
                                {"strategy", problem.strategy},
                                {"theory", problem.theory},
                                {"rules", problem.rules},
                                {"variables", problem.variables},
                                {"symbols", problem.symbols},
                                {"signature", problem.signature},
                                {"comment", problem.comment}});
}

namespace problem {

// Strict rules come first; `detail::ruleLines` relies on this to tell the weak ones by their
// index.
template <class F, class V>
Rules<F, V> allRules(const RulesPair<F, V>& rules) {
    return support::append(rules.strictRules, rules.weakRules);
}

/// Renames every symbol and variable. A problem that is moved in is freed as the new one grows.
template <class OnSymbol, class OnVar, class F, class V>
auto map(OnSymbol&& onSymbol, OnVar&& onVar, Problem<F, V> problem) {
    using G = support::ResultOf<OnSymbol, const F&>;
    using W = support::ResultOf<OnVar, const V&>;
    using support::mapList;

    // Both functions are called for each occurrence, not once per name, so they must give equal
    // results for equal names, or the fields of the new problem no longer agree. Being called many
    // times, they are not forwarded.
    const auto mapSymbol = [&](const F& symbol) -> G { return onSymbol(symbol); };
    const auto mapVariable = [&](const V& variable) -> W { return onVar(variable); };
    // Moves the rules out of the list it is given, so each list can be mapped only once.
    const auto mapRules = [&](Rules<F, V>& rules) { return rules::map(onSymbol, onVar, std::move(rules)); };
    const auto mapDeclared = [&](const auto& entry) {
        return std::pair(mapSymbol(entry.first), entry.second);
    };
    // With just two alternatives, an entry that is no property must be equations, so `std::get`
    // cannot throw. The property's own name, such as AC, is no symbol and stays as it is.
    const auto mapEntry = [&](Theory<F, V> entry) -> Theory<G, W> {
        if (auto* property = std::get_if<SymbolProperty<F>>(&entry)) {
            return SymbolProperty<G>{std::move(property->name), mapList(property->symbols, mapSymbol)};
        }
        return Equations<G, W>{mapRules(std::get<Equations<F, V>>(entry).equations)};
    };

    Problem<G, W> result;
    result.startTerms = problem.startTerms;
    result.strategy = problem.strategy;
    if (problem.theory) result.theory = mapList(std::move(*problem.theory), mapEntry);
    // Braces evaluate from left to right, so the strict rules are mapped before the weak ones.
    // This matters to functions with state, such as one that numbers names as they first turn up.
    result.rules = {mapRules(problem.rules.strictRules), mapRules(problem.rules.weakRules)};
    result.variables = mapList(problem.variables, mapVariable);
    result.symbols = mapList(problem.symbols, mapSymbol);
    if (problem.signature) result.signature = mapList(*problem.signature, mapDeclared);
    result.comment = std::move(problem.comment);
    return result;
}

}  // namespace problem
}  // namespace rewriting
