#include "RenameProblem.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Data/Rewriting/Problem/Parse.hpp"
#include "Support/TextMap.hpp"

namespace commutation {
namespace {

using namespace rewriting;

using support::TextMap;
using Names = support::TextSet;

/// The names that are taken. A symbol's name is taken with one arity, and stays free for that arity.
struct ReservedSymbs {
    TextMap<Arity> funSymbs;
    Names varSymbs;
};

/// Holds only the names that change. The others cannot be in a later name's way: names are visited in
/// ascending order, and primes only make a name greater.
class Renaming {
public:
    /// Gives `name` as few primes as make it free, in place of any earlier choice, and returns the result.
    /// Primes must not turn it into one of the `fixed` names.
    template <class IsTaken>
    Text choose(const Text& name, const Names& fixed, IsTaken isTaken) {
        if (newNames_.contains(name)) given_.erase(std::exchange(newNames_[name], name));
        if (!isTaken(name) && !given_.contains(name)) return name;
        Text candidate = name + "'";
        while (isTaken(candidate) || fixed.contains(candidate) || !given_.insert(candidate)) {
            candidate = candidate + "'";
        }
        return newNames_[name] = candidate;
    }

    const Text& operator()(const Text& name) const {
        const Text* newName = newNames_.find(name);
        return newName != nullptr ? *newName : name;
    }

private:
    TextMap<Text> newNames_;
    Names given_;
};

ReservedSymbs RSymb(TextMap<Arity> funSymbs, Names varSymbs) {
    return {std::move(funSymbs), std::move(varSymbs)};
}

/// `visit(name, arity)` for each of `fsymbs`, without building a list as large as the problem.
template <class Visit>
void forFsymbs(const TextProblem& problem, Visit visit) {
    if (problem.signature) {
        for (const auto& [name, arity] : *problem.signature) visit(name, arity);
        return;
    }
    const auto visitSide = [&](const Term<Text, Text>& side) {
        for (const auto& node : side.nodes()) {
            if (!node.isVar()) visit(node.symbol(), static_cast<Arity>(node.arity()));
        }
    };
    for (const auto& [lhs, rhs] : problem::allRules(problem.rules)) {
        visitSide(lhs);
        visitSide(rhs);
    }
}

/// What `fsymbs` may have left out: the theory's symbols, and the rules' if there is a signature.
void addOtherSymbols(const TextProblem& problem, Names& names) {
    const auto add = [&](const std::vector<Text>& symbols) {
        for (const Text& symbol : symbols) names.insert(symbol);
    };
    if (problem.signature) add(rules::funs(problem::allRules(problem.rules)));
    if (!problem.theory) return;
    for (const auto& entry : *problem.theory) {
        const auto* property = std::get_if<SymbolProperty<Text>>(&entry);
        add(property ? property->symbols : rules::funs(std::get<Equations<Text, Text>>(entry).equations));
    }
}

ReservedSymbs reservedBy(const TextProblem& problem) {
    TextMap<Arity> funSymbs;
    forFsymbs(problem, [&](const Text& name, Arity arity) { funSymbs[name] = arity; });
    return RSymb(std::move(funSymbs), Names(problem.variables));
}

template <class T>
std::vector<T> distinctAscending(std::vector<T> items) {
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

Signature<Text> symbolsToRename(const TextProblem& problem) {
    Signature<Text> symbols;
    TextMap<std::optional<Arity>> lastSeen;  // Spares the sort nearly all repeats.
    forFsymbs(problem, [&](const Text& name, Arity arity) {
        if (std::exchange(lastSeen[name], arity) != arity) symbols.emplace_back(name, arity);
    });
    return distinctAscending(std::move(symbols));
}

/// A name with several arities ends up with the choice for the last one.
Renaming renameFunSymbs(const Signature<Text>& symbols, const Names& fixed, ReservedSymbs& reserved) {
    Renaming funMap;
    for (const auto& symbol : symbols) {
        const auto isTaken = [&](const Text& candidate) {
            const Arity* held = reserved.funSymbs.find(candidate);
            return (held != nullptr && *held != symbol.second) || reserved.varSymbs.contains(candidate);
        };
        const Text chosen = funMap.choose(symbol.first, fixed, isTaken);
        reserved.funSymbs[chosen] = symbol.second;
    }
    return funMap;
}

/// The variables of the first problem are no obstacle: each rule has its own.
Renaming renameVarSymbs(const std::vector<Text>& variables, const Names& fixed,
                        const ReservedSymbs& reserved) {
    Renaming varMap;
    const auto isTaken = [&](const Text& candidate) { return reserved.funSymbs.contains(candidate); };
    for (const Text& variable : variables) varMap.choose(variable, fixed, isTaken);
    return varMap;
}

}  // namespace

Signature<Text> fsymbs(const TextProblem& problem) {
    Signature<Text> symbols;
    forFsymbs(problem, [&](const Text& name, Arity arity) { symbols.emplace_back(name, arity); });
    return symbols;
}

TextProblem renameProblem(const TextProblem& first, TextProblem second) {
    ReservedSymbs reserved = reservedBy(first);
    const Signature<Text> symbols = symbolsToRename(second);

    // The symbols that stay as they are: the second's that are not up for renaming, and all the first's.
    Names fixed;
    addOtherSymbols(second, fixed);
    for (const auto& symbol : symbols) fixed.erase(symbol.first);
    addOtherSymbols(first, fixed);
    for (const auto& symbol : reserved.funSymbs.entries()) fixed.insert(symbol.first);

    const Renaming funMap = renameFunSymbs(symbols, fixed, reserved);
    const Renaming varMap = renameVarSymbs(distinctAscending(second.variables), fixed, reserved);
    return problem::map(funMap, varMap, std::move(second));
}

TextProblem tavrelFile(const std::string& firstPath, const std::string& secondPath) {
    const TextProblem first = problem::parseFileIO(firstPath);
    return renameProblem(first, problem::parseFileIO(secondPath));
}

}  // namespace commutation
