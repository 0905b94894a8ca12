/*
 * Checks the classification of rules, instances and variants, and the listing and filtering of
 * rules. Rules are parsed from text, and the classification is flattened to one string, so that a
 * single comparison covers all twelve properties. The listing functions are given a tail, which
 * must come after the names that they find.
 */
#include "Data/Rewriting/Rules/Ops.hpp"
#include "Fixtures.hpp"

namespace rewriting {
namespace {

std::string properties(const std::string& text) {
    const auto list = rulesOf(text);
    const std::vector<std::pair<bool, const char*>> tests{
        {rules::isLinear(list), " linear"},
        {rules::isLeftLinear(list), " left-linear"},
        {rules::isRightLinear(list), " right-linear"},
        {rules::isGround(list), " ground"},
        {rules::isLeftGround(list), " left-ground"},
        {rules::isRightGround(list), " right-ground"},
        {rules::isValid(list), " valid"},
        {rules::isErasing(list), " erasing"},
        {rules::isCreating(list), " creating"},
        {rules::isDuplicating(list), " duplicating"},
        {rules::isCollapsing(list), " collapsing"},
        {rules::isExpanding(list), " expanding"},
    };
    std::string names;
    for (const auto& [holds, name] : tests) names += holds ? name : "";
    return names;
}

TEST(Rule, IsClassifiedByItsVariables) {
    const std::string linear = " linear left-linear right-linear";
    // With no rules, what must hold for every rule holds, and what a single rule is enough for
    // does not.
    EXPECT_EQ(properties(""), linear + " ground left-ground right-ground valid");
    EXPECT_EQ(properties("a -> b"), properties(""));
    EXPECT_EQ(properties("f(x,y) -> x"), linear + " valid erasing collapsing");
    EXPECT_EQ(properties("f(x) -> a"), linear + " right-ground valid erasing");
    // `x` occurs once on the right and never on the left, which counts as duplicating as well as
    // creating.
    EXPECT_EQ(properties("a -> g(x)"), linear + " left-ground creating duplicating");
    EXPECT_EQ(properties("x -> f(x)"), linear + " expanding");
    EXPECT_EQ(properties("f(x) -> g(x,x)"), " left-linear valid duplicating");
    EXPECT_EQ(properties("f(x,x) -> g(x)"), " right-linear valid");
    EXPECT_EQ(properties("f(x,x) -> g(x,x)"), " valid");
    EXPECT_EQ(properties("a -> b  f(x,x) -> x  x -> g(y,y)"),
              " erasing creating duplicating collapsing expanding");
}

TEST(Rule, NeedsOneSubstitutionForBothSidesOfAnInstance) {
    EXPECT_TRUE(rule::isInstanceOf(ruleOf("f(a) -> b"), ruleOf("f(x) -> y")));
    // `x` would have to be `a` on the left and `b` on the right.
    EXPECT_FALSE(rule::isInstanceOf(ruleOf("f(a) -> b"), ruleOf("f(x) -> x")));
    // A variant needs a renaming of variables, and `a` is a function symbol, so the test fails in
    // both directions.
    EXPECT_FALSE(rule::isVariantOf(ruleOf("f(a) -> a"), ruleOf("f(x) -> x")));
    EXPECT_FALSE(rule::isVariantOf(ruleOf("f(x) -> x"), ruleOf("f(a) -> a")));
    EXPECT_TRUE(rule::isVariantOf(ruleOf("f(x) -> x"),
                                  rule::rename([](const Text&) { return 1; }, ruleOf("f(y) -> y"))));
}

TEST(Rule, PutsTheLeftSideFirst) {
    const auto rule = ruleOf("f(x,y) -> g(y,a)");
    EXPECT_EQ(rule::varsDL(rule, {"z"}), (Names{"x", "y", "y", "z"}));
    EXPECT_EQ(rule::funsDL(rule, {"k"}), (Names{"f", "g", "a", "k"}));
    EXPECT_EQ(rule::left(std::identity{}, rule), rules::lhss(Rules<Text, Text>{rule}).at(0));
    EXPECT_EQ(rule::right(std::identity{}, rule), rules::rhss(Rules<Text, Text>{rule}).at(0));
    // The left sides decide first, and a variable comes before a function, although `b` on the
    // right is greater than `a`.
    EXPECT_LT(ruleOf("x -> b"), ruleOf("a -> a"));
    EXPECT_LT(ruleOf("a -> a"), ruleOf("a -> b"));
    EXPECT_EQ(show(ruleOf("a -> x"), 11), R"((Rule {lhs = Fun "a" [], rhs = Var "x"}))");
}

TEST(Rules, AreListedAndRestrictedInOrder) {
    const auto list = rulesOf("f(g(x)) -> a  x -> y  h(z,b) -> g(z)  f(x) -> x");
    EXPECT_EQ(rules::funsDL(list, {"k"}), (Names{"f", "g", "a", "h", "b", "g", "f", "k"}));
    EXPECT_EQ(rules::varsDL(list, {"k"}), (Names{"x", "x", "y", "z", "z", "x", "x", "k"}));
    // One `g` on either side removes the rule: the first rule has it on the left, the third on the
    // right.
    EXPECT_EQ(rules::restrictFuns([](const Text& name) { return name != "g"; }, list),
              rulesOf("x -> y  f(x) -> x"));
}

}  // namespace
}  // namespace rewriting
