/*
 * Checks the layout of terms, rules and whole problems as exact text at chosen page widths. Each
 * test parses its input, or takes an empty problem, then builds a document and renders it; the
 * number in braces is the width. Narrow widths show where lines break, and a width of 400 mostly
 * shows the content alone.
 */
#include "Data/Rewriting/Problem/Pretty.hpp"
#include "Fixtures.hpp"
#include "Support/Doc/Render.hpp"

namespace rewriting {
namespace {

using doc::render;

const std::string everything =
    "(VAR x y x)(STARTTERM CONSTRUCTOR-BASED)(STRATEGY OUTERMOST)(THEORY (AC m m)(EQUATIONS m(x,e) == x))"
    "(SIG (e 0)(m 2))(RULES i(x) ->= x  m(x,i(x)) -> e)(COMMENT two\nlines)";

TEST(Pretty, BreaksArgumentsBelowTheirParenthesis) {
    const TextTerm term = termOf("f(g(x,y),h(c),z)");
    EXPECT_EQ(render(pretty(term), {400}), "f(g(x,y),h(c()),z)");
    // The first line `f(g(x,y)` is exactly 8 wide, so `g` stays whole here and breaks only at 6.
    EXPECT_EQ(render(pretty(term), {8}), "f(g(x,y)\n ,h(c())\n ,z)");
    EXPECT_EQ(render(pretty(term), {6}), "f(g(x\n   ,y)\n ,h(c())\n ,z)");
    EXPECT_EQ(render(prettyList(std::vector{termOf("x"), termOf("c"), termOf("f(x)")}), {6}),
              "[x\n,c()\n,f(x)]");
}

TEST(Pretty, MovesARightSideDownOnlyIfBreakingItDoesNotHelp) {
    const Doc rule = pretty(ruleOf("plus(s(x),y) -> s(plus(x,y))"));
    EXPECT_EQ(render(rule, {28}), "plus(s(x),y) -> s(plus(x,y))");
    // The whole rule is 28 wide. One column less breaks it inside the right side, into lines of 24
    // and 26. At 20 the line of 24 no longer fits, so the right side moves down.
    EXPECT_EQ(render(rule, {27}), "plus(s(x),y) -> s(plus(x\n                      ,y))");
    EXPECT_EQ(render(rule, {20}), "plus(s(x),y) ->\n  s(plus(x,y))");
    EXPECT_EQ(render(rule, {12}), "plus(s(x)\n    ,y) ->\n  s(plus(x\n        ,y))");
    EXPECT_EQ(render(pretty(ruleOf("f(x,y) -> far_too_long")), {12}), "f(x\n ,y) ->\n  far_too_long()");
}

TEST(Pretty, GetsThroughListsThatRunOffThePage) {
    for (const std::size_t length : {60U, 120U, 2000U}) {
        const auto rule =
            ruleOf("go -> " + repeated(length, "cons(pair(a,b),") + "nil" + repeated(length, ")"));
        // Opening a level takes 19 characters, so even 60 levels need 1140 and overrun the width
        // of 400. Where the lines break is left open, so white space is dropped before comparing.
        std::string text = render(pretty(rule), {400});
        std::erase_if(text, support::isSpace);
        EXPECT_TRUE(text ==
                    "go()->" + repeated(length, "cons(pair(a(),b()),") + "nil()" + repeated(length, ")"));
    }
}

TEST(Pretty, TakesAMillionLevels) {
    EXPECT_TRUE(render(pretty(termOf(deep("x"))), {400}) == deep("x"));
}

TEST(Pretty, WritesTheProblemFileFormat) {
    // `VAR` and `RULES` are written even when empty, while the other blocks are left out.
    EXPECT_EQ(render(prettyWST(TextProblem{}), {400}), "(VAR\n    \n)\n(RULES\n    \n)\n");
    EXPECT_EQ(
        render(prettyWST(problem::parseIO(everything)), {400}),
        "(STARTTERM\n    CONSTRUCTOR-BASED\n)\n"
        "(STRATEGY\n    OUTERMOST\n)\n"
        "(THEORY\n    (AC\n        m m\n    )\n    \n    (EQUATIONS\n        m(x,e()) == x\n    )\n    \n)\n"
        "(VAR\n    x y x\n)\n"
        "(SIG\n    (e 0) (m 2)\n)\n"
        "(RULES\n    m(x,i(x)) -> e()\n    i(x) ->= x\n)\n"
        "(COMMENT\n    two\nlines\n)\n");
}

TEST(Pretty, FillsLinesUpToThePageWidth) {
    const std::string text =
        render(prettyWST(problem::parseIO("(VAR" + repeated(100, " name") + ")")), {400});
    // Four columns of indent and 79 names with the spaces between them take 398, and an 80th name
    // would need 403.
    EXPECT_TRUE(
        text.starts_with("(VAR\n   " + repeated(79, " name") + "\n   " + repeated(21, " name") + "\n)"));
}

TEST(Pretty, WritesSectionsForPeople) {
    const auto title = [](const std::string& name) { return "\x1B[4m" + name + ":\x1B[0m "; };
    // Repeated variables are listed once, and the symbols come in the order of the rules, strict
    // before weak. The escape sequences count for nothing in the width: `Function Symbols: m, i,`
    // fills 23 of the 24 columns.
    EXPECT_EQ(render(pretty(problem::parseIO(everything)), {24}),
              title("Start-Terms") + "basic terms\n" + title("Strategy") + "outermost\n" +
                  title("Variables") + "x, y\n" + title("Function Symbols") + "m, i,\n   e\n" +
                  title("Theory") + "AC: m, m\n        m(x,e()) == x\n" + title("Rules") +
                  "m(x,i(x)) -> e()\n       i(x) ->= x\n" + title("Comment") + "two\nlines");
    EXPECT_EQ(render(pretty(TextProblem{}), {80}),
              title("Start-Terms") + "all\n" + title("Strategy") + "full rewriting\n" + title("Variables") +
                  "\n" + title("Function Symbols") + "\n\n" + title("Rules") + "\n");
}

}  // namespace
}  // namespace rewriting
