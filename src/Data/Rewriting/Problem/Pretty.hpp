// Problems as documents: `prettyWST` writes the problem-file format, `prettyProblem` titled sections for
// people to read.
//
// A rule's document is many times its size, so it is made only while it is rendered. The result keeps copies
// of the rules and of the two printers for that; what the printers refer to must outlive it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Data/Rewriting/Problem/Type.hpp"
#include "Data/Rewriting/Rule/Pretty.hpp"
#include "Support/Doc/Doc.hpp"
#include "Support/Lists.hpp"

namespace rewriting {

/// `(NAME`, the body indented by four, and `)`, each on lines of its own.
Doc wstBlock(std::string_view name, Doc body);

/// `Title: body`, with the title underlined.
Doc readableSection(const std::string& title, Doc body);

namespace detail {

template <class PrintSymbol, class PrintVar, class F, class V>
Doc ruleLines(PrintSymbol printSymbol, PrintVar printVar, const RulesPair<F, V>& rules) {
    const std::size_t strict = rules.strictRules.size();
    return doc::vcat(strict + rules.weakRules.size(), [=, all = problem::allRules(rules)](std::size_t i) {
        return prettyRule(doc::text(i < strict ? "->" : "->="), printSymbol, printVar, all[i]);
    });
}

/// The entries below each other: `onProperty(name, symbols)` or `onEquations(their lines)` for each.
template <class PrintSymbol, class PrintVar, class F, class V, class OnProperty, class OnEquations>
Doc theoryLines(PrintSymbol printSymbol, PrintVar printVar, const std::vector<Theory<F, V>>& theory,
                OnProperty onProperty, OnEquations onEquations) {
    // `[=]` copies the whole theory, although the parameter is a reference; with `[&]` the
    // document would refer to variables that are gone once this function returns.
    return doc::vcat(theory.size(), [=](std::size_t i) -> Doc {
        if (const auto* property = std::get_if<SymbolProperty<F>>(&theory[i])) {
            return onProperty(property->name, support::mapList(property->symbols, printSymbol));
        }
        // Capturing by reference is enough here, since `mapList` is done with `equation` within
        // this call. The equations of one entry are thus made together, unlike the rules, which
        // come one at a time.
        const auto equation = [&](const auto& rule) {
            return prettyRule(doc::text("=="), printSymbol, printVar, rule);
        };
        return onEquations(
            doc::vcat(support::mapList(std::get<Equations<F, V>>(theory[i]).equations, equation)));
    });
}

Doc filledBlock(std::string_view name, std::vector<Doc> items);
Doc commaList(std::vector<Doc> items);

// Keeps the first of each item in its place: `f g f h g` gives `f g h`. It needs only `==`, so
// symbols and variables need neither an order nor a hash, at the price of a search through `kept`
// for each item.
template <class T>
std::vector<T> withoutRepeats(const std::vector<T>& items) {
    std::vector<T> kept;
    for (const T& item : items) {
        if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(item);
    }
    return kept;
}

}  // namespace detail

// Writes the blocks in a fixed order. VAR and RULES are there even when empty; the optional fields
// give a block whenever they are present, so an empty signature still writes SIG. `symbols` is
// left out, as the reader takes it from the rules.
template <class PrintSymbol, class PrintVar, class F, class V>
Doc prettyWST(PrintSymbol printSymbol, PrintVar printVar, const Problem<F, V>& problem) {
    using doc::text;
    const auto equations = [](Doc lines) { return wstBlock("EQUATIONS", std::move(lines)); };
    const auto declared = [&](const auto& entry) {
        // Gives an entry such as `(f 2)`, symbol before arity.
        return doc::parens(doc::joinWithSpace(printSymbol(entry.first), doc::integer(entry.second)));
    };

    Doc file;
    // Each block ends with its own line break, so the blocks are joined without a separator.
    const auto add = [&](Doc block) { file = std::move(file) + std::move(block); };
    // `AllTerms` and `Full` write nothing, as they are the values that a new `Problem` starts
    // with.
    if (problem.startTerms == StartTerms::BasicTerms) add(wstBlock("STARTTERM", text("CONSTRUCTOR-BASED")));
    if (problem.strategy == Strategy::Innermost) add(wstBlock("STRATEGY", text("INNERMOST")));
    if (problem.strategy == Strategy::Outermost) add(wstBlock("STRATEGY", text("OUTERMOST")));
    if (problem.theory) {
        Doc entries =
            detail::theoryLines(printSymbol, printVar, *problem.theory, detail::filledBlock, equations);
        add(wstBlock("THEORY", doc::align(std::move(entries))));
    }
    add(detail::filledBlock("VAR", support::mapList(problem.variables, printVar)));
    if (problem.signature) add(detail::filledBlock("SIG", support::mapList(*problem.signature, declared)));
    add(wstBlock("RULES", doc::align(detail::ruleLines(printSymbol, printVar, problem.rules))));
    if (problem.comment) add(wstBlock("COMMENT", text(*problem.comment)));
    return file;
}

template <doc::Pretty F, doc::Pretty V>
Doc prettyWST(const Problem<F, V>& problem) {
    return prettyWST(doc::prettyPrinter, doc::prettyPrinter, problem);
}

// Shows each name once, though the problem may hold it repeatedly, and leaves the signature out.
template <class PrintSymbol, class PrintVar, class F, class V>
Doc prettyProblem(PrintSymbol printSymbol, PrintVar printVar, const Problem<F, V>& problem) {
    using doc::text;
    const auto names = [](const auto& list, const auto& print) {
        return detail::commaList(support::mapList(detail::withoutRepeats(list), print));
    };
    // Gives `AC: f, g`; the alignment puts symbols that wrap below the first one.
    const auto property = [](std::string_view name, std::vector<Doc> symbols) {
        return doc::joinWithSpace(text(name) + text(":"), doc::align(detail::commaList(std::move(symbols))));
    };
    // The same lines as in `prettyWST`, but a group of equations is only aligned, with no
    // EQUATIONS block around it.
    const auto theory = [&](const auto& entries) {
        return doc::align(detail::theoryLines(printSymbol, printVar, entries, property, doc::align));
    };
    const char* strategy = problem.strategy == Strategy::Innermost   ? "innermost"
                           : problem.strategy == Strategy::Outermost ? "outermost"
                                                                     : "full rewriting";
    // The list has a fixed length, so an absent theory or comment leaves an empty document in its
    // place.
    return doc::vcat({
        readableSection("Start-Terms",
                        text(problem.startTerms == StartTerms::AllTerms ? "all" : "basic terms")),
        readableSection("Strategy", text(strategy)),
        readableSection("Variables", names(problem.variables, printVar)),
        readableSection("Function Symbols", names(problem.symbols, printSymbol)),
        problem.theory ? readableSection("Theory", theory(*problem.theory)) : doc::empty(),
        readableSection("Rules", doc::align(detail::ruleLines(printSymbol, printVar, problem.rules))),
        problem.comment ? readableSection("Comment", text(*problem.comment)) : doc::empty(),
    });
}

template <doc::Pretty F, doc::Pretty V>
Doc pretty(const Problem<F, V>& problem) {
    return prettyProblem(doc::prettyPrinter, doc::prettyPrinter, problem);
}

}  // namespace rewriting
