/*
 * Checks the ordering, the debug text and the deep nesting of contexts over text names. The
 * expected order comes from positions in a sorted list, and the expected text is spelled out. The
 * last test takes a context through substitution, comparison and printing at a depth where one
 * stack frame for each level could exhaust the stack.
 */
#include "Data/Rewriting/Substitution/Ops.hpp"
#include "Fixtures.hpp"

namespace rewriting {
namespace {

using Context = Ctxt<Text, Text>;

TEST(Context, OrdersBySymbolLeftInnerRight) {
    const TextTerm a = termOf("a");
    const std::vector<Context> ascending{
        Hole,
        {"f", {}, Hole, {}},
        {"f", {}, Hole, {a}},
        {"f", {}, {"f", {}, Hole, {}}, {a}},
        {"f", {}, {"f", {}, Hole, {a}}, {}},
        {"f", {a}, Hole, {a}},
        {"f", {a, a}, Hole, {}},
        {"g", {}, Hole, {}},
    };
    // Every pair is compared both ways round, and the contexts must give the same answer as their
    // positions.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << i << ' ' << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << ' ' << j;
        }
    }
    static_assert(Hole == Hole && !(Hole < Hole));
}

TEST(Context, ShowsInnerContextsInParentheses) {
    const Context inner{"g", {}, Hole, {termOf("y")}};
    EXPECT_EQ(show(Context("f", {termOf("x")}, inner, {})),
              R"(Ctxt "f" [Var "x"] (Ctxt "g" [] Hole [Var "y"]) [])");
    EXPECT_EQ(show(inner, 11), R"((Ctxt "g" [] Hole [Var "y"]))");
    EXPECT_EQ(show(Context(Hole), 11), "Hole");
    EXPECT_EQ(show(Hole), "Hole");
}

TEST(Context, TakesASubstitutionAMillionLevelsDeep) {
    const auto around = [](const TextTerm& term) {
        Context context{"f", {term}, Hole, {termOf("y"), term}};
        // The loop starts at 1 because the `f` context is already one level.
        for (std::size_t i = 1; i < million; ++i) context = {"s", {}, std::move(context), {}};
        return context;
    };
    const Context open = around(termOf("x"));
    const Context closed = around(termOf("a"));
    EXPECT_TRUE(substitution::applyCtxt({{"x", termOf("a")}}, open) == closed);
    EXPECT_TRUE(open < closed);
    // The outermost context stands at precedence 0 without a parenthesis, and each of the `million
    // - 1` inside it has one.
    EXPECT_EQ(std::ranges::count(show(open), '('), million - 1);
}

}  // namespace
}  // namespace rewriting
