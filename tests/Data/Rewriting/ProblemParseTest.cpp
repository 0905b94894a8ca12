/*
 * Checks how the text of a problem file becomes a problem value or an error. Most tests read a
 * string and compare fields, or the debug text of the whole result, with what is expected. Others
 * cover the stricter reader that refuses to lose certain blocks, and sources that deliver text
 * slowly or throw.
 */
#include "Fixtures.hpp"

namespace rewriting::problem {
namespace {

std::string syntaxError(int column, const std::string& rest) {
    return "SomeParseError \"supplied string\" (line 1, column " + std::to_string(column) +
           "):\nunexpected " + rest;
}

TEST(ProblemParse, PutsTheNewestVariablesFirst) {
    // The newer block comes first with its own repetitions. Of the older one only a single `x`
    // follows, since `y` is already there.
    EXPECT_EQ(parseIO("(VAR x x y)(VAR y z z)").variables, (Names{"y", "z", "z", "x"}));
    // The keyword ends after `VAR`, so the rest of the longer word counts as a variable.
    EXPECT_EQ(parseIO(" ( VARIABLES -> ) ").variables, (Names{"IABLES", "->"}));
}

TEST(ProblemParse, KeepsTheLastRulesWithTheVariablesBeforeThem) {
    // The second `RULES` block replaces the first. `x` is declared before it and is a variable,
    // but `w` comes too late and stays a function symbol.
    const auto problem = parseIO("(RULES q -> q)(VAR x)(RULES a ->=b f(x)->g(w)h(x) -> x)(VAR w)");
    EXPECT_EQ(problem.rules, (RulesPair<Text, Text>{rulesOf("f(x) -> g(w)  h(x) -> x"), rulesOf("a -> b")}));
    EXPECT_NE(problem.rules, (RulesPair<Text, Text>{problem.rules.strictRules, {}}));
    EXPECT_NE(problem.rules, (RulesPair<Text, Text>{{}, problem.rules.weakRules}));
    EXPECT_EQ(problem.symbols, (Names{"f", "g", "w", "h", "a", "b"}));
}

TEST(ProblemParse, ReadsAnEntryAsEquationsOrElseAsAProperty) {
    // `EQUATIONS a == b c` cannot be read as equations because `c` has no other side, so the entry
    // falls back to a property whose arguments include `==`.
    EXPECT_EQ(
        show(parseIO("(VAR x)(THEORY (P)(EQUATIONSx ==a))(THEORY (EQUATIONS) (EQUATIONS a == b c))").theory),
        R"(Just [SymbolProperty "P" [],Equations [Rule {lhs = Var "x", rhs = Fun "a" []}],Equations [],)"
        R"(SymbolProperty "EQUATIONS" ["a","==","b","c"]])");
}

TEST(ProblemParse, CollectsSignaturesAndComments) {
    const auto problem =
        parseIO("(SIG(f 007))(COMMENT a (b) )(SIG ( f 09223372036854775807 ))( c)(COMMENTARY)");
    EXPECT_EQ(show(problem.signature), R"(Just [("f",7),("f",9223372036854775807)])");
    EXPECT_EQ(problem.comment, "a (b) cARY");
}

TEST(ProblemParse, AllowsWhiteSpaceAroundAValue) {
    const auto problem =
        parseIO("(STRATEGY INNERMOST)(STRATEGY\n    OUTERMOST\n)(STARTTERM CONSTRUCTOR-BASED )");
    EXPECT_EQ(problem.strategy, Strategy::Outermost);
    EXPECT_EQ(problem.startTerms, StartTerms::BasicTerms);
    EXPECT_EQ(parseIO("(STARTTERM CONSTRUCTOR-BASED)(STARTTERM FULL )").startTerms, StartTerms::AllTerms);
}

TEST(ProblemParse, TurnsAMalformedDeclarationIntoCommentAndNothingElse) {
    for (const std::string text :
         {"var x", "VAR x, y", "RULES a->b", "RULES a -> b, c -> d", "RULES a - > b", "THEORY (P f) rest",
          "THEORY ()", "THEORY (EQUATIONS a == b, c)", "SIG (f2)", "SIG (f -1)",
          "SIG (g 1)(f 9223372036854775808)", "SIG (f 18446744073709551617)", "STRATEGY FULL",
          "STRATEGY innermost", "STRATEGY INNERMOST x"}) {
        TextProblem expected;
        expected.comment = text;
        // Comparing the whole debug text shows that nothing read before the error is kept, such as
        // `(g 1)` ahead of an oversized number. The other oversized number is 2^64 + 1, which
        // would wrap round to 1 in 64 bits.
        EXPECT_EQ(show(fromString('(' + text + ')')), show(expected));
    }
}

TEST(ProblemParse, SaysWhatItExpected) {
    const std::string blocks =
        "VAR block, THEORY block, SIG block, RULES block, STRATEGY block, STARTTERM block";
    // Columns count characters and not bytes: `é` takes one, which puts the stray parenthesis at
    // 8. The last case ends at 8 + 1,000,000 + 1.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"", 1, "end of input\nexpecting white space, " + blocks + " or comment"},
        {" x(VAR a)", 2, "\"x\"\nexpecting space, " + blocks + " or comment"},
        {"(VAR é))", 8, "')'\nexpecting white space, " + blocks + ", comment or end of input"},
        {"(VAR a) (VAR b) x", 17, "'x'\nexpecting " + blocks + ", comment or end of input"},
        {"(RULES a -> b", 14, "end of input\nexpecting \"(\" or \")\""},
        {"(VAR a) ( ", 11, "end of input\nexpecting space, \"(\" or \")\""},
        {"(COMMENT" + repeated(million, "("), 1'000'009, "end of input\nexpecting \"(\" or \")\""},
    };
    for (const auto& [text, column, rest] : cases) {
        EXPECT_EQ(show(fromString(text)), syntaxError(column, rest));
    }
}

TEST(ProblemParse, RefusesOnRequestToLoseRulesVariablesOrTheory) {
    const auto intact = [](const std::string& text) {
        return show(support::readString(intactFromCharStream, text));
    };
    // In the second case `|` passes for the left side of another rule, so the error falls on the
    // `x` at 27 and not on the bar at 25.
    const std::vector<std::tuple<std::string, int, std::string>> refused{
        {"(RULES a->b)", 12, "\")\"\nexpecting RULES block"},
        {"(VAR x)(RULES f(x) -> x | x == a)", 27, "\"x\"\nexpecting RULES block"},
        {"(VAR x, y)(RULES f(x) -> y)", 7, "\",\"\nexpecting VAR block"},
        {"(VAR,)( THEORY())(THEORY x)(RULES,)(VAR)", 16, "\")\"\nexpecting THEORY block"},
    };
    for (const auto& [text, column, rest] : refused) EXPECT_EQ(intact(text), syntaxError(column, rest));
    for (const std::string text : {"(RULES a -> b)(RULES c ->)", "(RULESET x)(SIG (f a -> b))(STRATEGY FULL)",
                                   "(COMMENT RULES a)", "(RULES a) x"}) {
        EXPECT_EQ(intact(text), show(fromString(text)));
    }
}

TEST(ProblemParse, AsksAgainWhenTheSourceAddsNothing) {
    const std::string text = "(VAR x)(RULES f(x) -> x)";
    // Returning true without adding text means that more may come; only false ends the input. The
    // string must still hold all text read so far, since its size picks the next byte.
    const auto everyThirdCall = [&, calls = 0U](std::string& read) mutable {
        if (read == text) return false;
        if (++calls % 3 == 0) read += text[read.size()];
        return true;
    };
    EXPECT_EQ(show(fromCharStream("", everyThirdCall)), show(fromString(text)));
}

TEST(ProblemParse, ReturnsTheErrorValueThatTheSourceThrows) {
    // Delivers the text and then throws where the end would have been reported.
    const auto failingAfter = [](const std::string& text, auto error) {
        return [=, source = parser::stringSource(text)](std::string& read) {
            return source(read) ? true : throw error;
        };
    };
    // Declared as the variant, so that `throw error` throws the variant type and not the
    // alternative.
    const ProblemParseError error = UnsupportedStrategy{"s"};
    for (const auto read : {fromCharStream, intactFromCharStream}) {
        for (const std::string text : {"", "(RULES f(a", "(VAR x)", "(RULES a->b)"}) {
            EXPECT_EQ(show(read("", failingAfter(text, error))), show(error)) << text;
        }
        // An I/O error is not turned into a result but passes through.
        EXPECT_THROW(read("", failingAfter("(VAR", support::mzero())), support::IOError);
    }
}

TEST(ProblemParse, ShowsAndReportsItsErrors) {
    EXPECT_EQ(show(std::vector<ProblemParseError>{defaultError(), UnsupportedStrategy{"a\n"},
                                                  UnsupportedDeclaration{"b"}}),
              R"([UnknownParseError "",UnsupportedStrategy "a\n",UnsupportedDeclaration "b"])");
    const std::string missing = "FileReadError : openFile: does not exist (No such file or directory)";
    EXPECT_EQ(show(fromFile(""), 11), '(' + missing + ')');
    EXPECT_EQ(reportOf([] { parseFileIO(""); }), "following error occured:\n" + missing + '\n');
}

}  // namespace
}  // namespace rewriting::problem
