/*
 * Checks that mapping a parsed problem changes its names and nothing else, and that listing its
 * rules puts the strict ones first.
 */
#include "Fixtures.hpp"

namespace rewriting {
namespace {

TEST(Problem, MapsEveryNameButThoseOfProperties) {
    const auto original = problem::parseIO(
        "(VAR x x)(THEORY (f f)(EQUATIONS f == x))(SIG (f 3))(RULES x ->= f)"
        "(STRATEGY INNERMOST)(STARTTERM CONSTRUCTOR-BASED)(COMMENT f)");
    const auto mapped =
        problem::map([](const Text&) { return 1; }, [](const Text& name) { return name + "'"; }, original);
    // The `f` that names a property and the `f` in the comment stay, while the property's argument
    // is mapped as a symbol. Variables and symbols go through different functions, and the symbols
    // change type to numbers.
    EXPECT_EQ(
        show(mapped),
        R"(Problem {startTerms = BasicTerms, strategy = Innermost, theory = Just [SymbolProperty "f" [1],)"
        R"(Equations [Rule {lhs = Fun 1 [], rhs = Var "x'"}]], rules = RulesPair {strictRules = [], )"
        R"(weakRules = [Rule {lhs = Var "x'", rhs = Fun 1 []}]}, variables = ["x'","x'"], symbols = [1], )"
        R"(signature = Just [(1,3)], comment = Just "f"})");
}

TEST(Problem, KeepsAbsentApartFromEmpty) {
    const auto mapped = [](const std::string& text) {
        // Even the identity map has to rebuild each optional part as it was.
        const auto result = problem::map(std::identity{}, std::identity{}, problem::parseIO(text));
        return show(result.theory) + ' ' + show(result.signature) + ' ' + show(result.comment);
    };
    EXPECT_EQ(mapped("(VAR)"), "Nothing Nothing Nothing");
    EXPECT_EQ(mapped("(THEORY)(SIG)(COMMENT)"), R"(Just [] Just [] Just "")");
}

TEST(Problem, ListsStrictRulesBeforeWeakOnes) {
    EXPECT_EQ(problem::allRules(problem::parseIO("(RULES a ->= b  c -> d)").rules),
              rulesOf("c -> d  a -> b"));
}

}  // namespace
}  // namespace rewriting
