/*
 * Checks matching, applying, composing and merging of substitutions. Terms and rules are parsed
 * from text, and rules also serve as notation for expected bindings and for pairs of pattern and
 * subject. Failure is expected as an empty result and not as an exception.
 */
#include "Data/Rewriting/Substitution/Match.hpp"
#include "Data/Rewriting/Substitution/Ops.hpp"
#include "Fixtures.hpp"

namespace rewriting::substitution {
namespace {

/// Written as rules, from a variable to its term.
Substitution<Text, Text> bindings(const std::string& text) {
    Substitution<Text, Text> result;
    // Each left side has to be a lone variable.
    for (const auto& [lhs, rhs] : rulesOf(text)) result.emplace(lhs.top().variable(), rhs);
    return result;
}

TEST(Substitution, MatchBindsThePatternsVariables) {
    EXPECT_EQ(match(termOf("f(x,g(y),x)"), termOf("f(h(a),g(x),h(a))")), bindings("x -> h(a)  y -> x"));
    EXPECT_EQ(match(termOf("c"), termOf("c")), bindings(""));
    for (const auto& [pattern, subject] :
         rulesOf("f(x,x) -> f(a,b)  f(x) -> g(a)  f(x) -> f(a,b)  f(x) -> x  c -> c(a)")) {
        EXPECT_FALSE(match(pattern, subject)) << show(pattern);
    }
}

TEST(Substitution, AppliesInOnePass) {
    // The `y` inside the term put in for `x` stays, although `y` is bound to `a`.
    EXPECT_EQ(applyRule(bindings("x -> f(x,y)  y -> a"), ruleOf("g(x,z,y) -> x")),
              ruleOf("g(f(x,y),z,a) -> f(x,y)"));
}

TEST(Substitution, WorksAcrossVariableTypes) {
    const auto pattern = term::rename([](const Text& name) { return name == "x" ? 1 : 2; }, termOf("f(x,y)"));
    auto found = match(pattern, termOf("f(g(z),a)")).value();
    EXPECT_EQ(gApply(found, pattern), termOf("f(g(z),a)"));
    found.erase(1);
    EXPECT_EQ(show(found), R"([(2,Fun "a" [])])");
    // Unlike `applyRule`, which leaves the unbound `z` alone, `gApply` has no result when a
    // variable lacks a binding.
    EXPECT_FALSE(gApply(found, pattern));
}

TEST(Substitution, ComposesAndMerges) {
    // The second argument acts first: `z` becomes `f(z)`, then `f(a)`.
    EXPECT_EQ(compose(bindings("y -> x  z -> a"), bindings("x -> y  z -> f(z)")),
              bindings("x -> x  y -> x  z -> f(a)"));
    EXPECT_EQ(substitution::merge(bindings("x -> a  y -> b"), bindings("y -> b  z -> c")),
              bindings("x -> a  y -> b  z -> c"));
    EXPECT_FALSE(substitution::merge(bindings("x -> a"), bindings("x -> b")));
}

}  // namespace
}  // namespace rewriting::substitution
