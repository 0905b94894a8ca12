// Drives the way from three texts to the output, and checks what must hold for any input. The texts are the
// commutation file and the two problems, with "%%" between them.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>

#include "CommutationProblem.hpp"
#include "Data/Rewriting/Problem/Parse.hpp"
#include "Data/Rewriting/Problem/Pretty.hpp"
#include "RenameProblem.hpp"

namespace {

using namespace rewriting;

// Aborting, rather than throwing, makes a broken rule a crash that the fuzzer records.
void require(bool holds, const char* what) {
    if (holds) return;
    std::cerr << "Broken: " << what << '\n';
    std::abort();
}

// Cuts the text before the next "%%" off the front of `rest`: from `a%%b` it takes `a` and leaves
// `b`. Without a separator it takes all that is left, `std::min` keeps the removal within bounds,
// and later calls get empty texts.
std::string takeText(std::string_view& rest) {
    const std::string_view text = rest.substr(0, rest.find("%%"));
    rest.remove_prefix(std::min(rest.size(), text.size() + 2));
    return std::string(text);
}

// An empty result means a parse error, which is normal for arbitrary input. Any other kind of
// error ends the run in `require`.
template <class Value, class Error>
std::optional<Value> valueOf(std::variant<Value, Error> result) {
    if (auto* value = std::get_if<Value>(&result)) return std::move(*value);
    require(support::show(result).starts_with("SomeParseError "), "a text fails only with a parse error");
    return std::nullopt;
}

struct Names {
    std::set<Text> symbols;
    std::set<Text> variables;
};

Names namesOf(const TextProblem& source) {
    Names names;
    // `map` is called only for its visits to the names; what it returns is dropped.
    problem::map([&](const Text& name) { return names.symbols.insert(name).second; },
                 [&](const Text& name) { return names.variables.insert(name).second; }, source);
    return names;
}

// A renaming is a function, so it has made two names one exactly if there are fewer than before.
void checkRenaming(const TextProblem& original, const TextProblem& renamed) {
    const Names before = namesOf(original);
    const Names after = namesOf(renamed);
    // If `f` and `g` had both become `f'`, two names would have shrunk to one here.
    require(after.symbols.size() == before.symbols.size(), "symbols stay apart");
    require(after.variables.size() == before.variables.size(), "variables stay apart");
}

void checkReadingBack(const TextProblem& original) {
    const auto again =
        valueOf(problem::fromString(doc::render(prettyWST(original), commutation::outputPage)));
    require(again.has_value(), "a printed problem can be read");
    require(again->strategy == original.strategy, "the strategy survives printing");
    require(again->startTerms == original.startTerms, "the start terms survive printing");
    const std::set<Text> variables(original.variables.begin(), original.variables.end());
    const auto isVariable = [&](const Text& name) { return variables.contains(name); };
    // The rules may differ only if some symbol is also the name of a variable.
    require(again->rules == original.rules || std::ranges::any_of(original.symbols, isVariable),
            "the rules survive printing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Each `takeText` moves `rest` on, so these three statements must keep the order of the texts.
    const auto input = valueOf(commutation::fromString(takeText(rest)));
    const auto first = valueOf(support::readString(problem::intactFromCharStream, takeText(rest)));
    const auto second = valueOf(support::readString(problem::intactFromCharStream, takeText(rest)));
    if (!first || !second) return 0;

    const TextProblem renamed = commutation::renameProblem(*first, *second);
    checkRenaming(*second, renamed);
    checkReadingBack(*first);
    checkReadingBack(*second);

    // The checks above need no commutation file; only the output does, together with its numbers.
    if (!input || !input->veskIds) return 0;
    const Doc output = commutation::prettyComProblem({*input->veskIds, *first, renamed, input->comments});
    require(doc::render(output, commutation::outputPage).ends_with(")\n"),
            "the output ends with a whole block");
    return 0;
}
