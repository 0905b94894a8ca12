/*
 * Checks that the second of two rewriting problems is renamed so that its names don't clash with
 * the first. A table gives both problems and the expected second one as source text; both sides
 * are parsed and shown, so layout doesn't matter. Further tests cover the list of symbols with
 * arities and the same renaming on files.
 */
#include "RenameProblem.hpp"

#include "Fixtures.hpp"

namespace commutation {
namespace {

using rewriting::problem::parseIO;

struct Case {
    // Printed when the case fails, to tell the rows apart.
    const char* why;
    std::string first;
    std::string second;
    std::string renamed;
};

// A symbol may keep its name if the first problem has it with the same arity; otherwise primes are
// added until the name is free. New names count as well: with f of arity 2 in the first, the
// second's f of arity 1 becomes f', and so its own f' has to become f''. Where a signature is
// present, it alone decides which symbols can clash, but names hidden behind it are still avoided
// as new names.
TEST(RenameProblem, AddsAsFewPrimesAsKeepNamesApart) {
    const std::vector<Case> cases{
        {"same arity is shared", "(RULES f(a) -> a)", "(RULES f(b) -> a)", "(RULES f(b) -> a)"},
        {"another arity, in every field", "(SIG (f 1))",
         "(SIG (f 0))(THEORY (f f)(EQUATIONS f == a))(RULES f ->= a)",
         "(SIG (f' 0))(THEORY (f f')(EQUATIONS f' == a))(RULES f' ->= a)"},
        {"symbol against variables", "(VAR x x')", "(SIG (x 0))", "(SIG (x'' 0))"},
        {"variables against symbols only", "(VAR y)(SIG (x 0))", "(VAR x' y x)", "(VAR x'' y x')"},
        {"a new name pushes later ones on", "(SIG (f 2))", "(SIG (f' 2)(f 1))", "(SIG (f'' 2)(f' 1))"},
        {"several arities get one name", "(VAR)", "(RULES f(a) -> f(a,a))(VAR f)",
         "(RULES f'(a) -> f'(a,a))(VAR f'')"},
        {"a name dropped again is free", "(SIG (f 0))", "(SIG (f 1)(f 2)(f' 1))",
         "(SIG (f'' 1)(f'' 2)(f' 1))"},
        {"the first's last arity counts", "(RULES f(a) -> f(a,a))", "(SIG (f 1))", "(SIG (f' 1))"},
        {"a signature hides the first's rules", "(SIG)(RULES f(a) -> a)", "(SIG (f 2))", "(SIG (f 2))"},
        {"a signature hides the second's rules", "(SIG (f 1))", "(SIG)(RULES f -> a)", "(SIG)(RULES f -> a)"},
        {"not onto a symbol of the first", "(SIG (f 1)(f' 2))", "(SIG (f 2))", "(SIG (f'' 2))"},
        {"not onto a hidden one", "(SIG (f 1))(RULES f' -> a)(THEORY (C f''))", "(SIG (f 2))",
         "(SIG (f''' 2))"},
        {"not two onto one", "(SIG (f 2))", "(SIG (f 1)(f' 1))", "(SIG (f' 1)(f'' 1))"},
        {"not onto the theory's", "(SIG (f 1))", "(THEORY (AC f'))(RULES f(a,a) -> a)",
         "(THEORY (AC f'))(RULES f''(a,a) -> a)"},
        {"no variable onto a hidden symbol", "(SIG (x 0))", "(VAR x)(SIG (g 1))(RULES g(x) -> x')",
         "(VAR x'')(SIG (g 1))(RULES g(x'') -> x')"},
    };
    for (const auto& [why, first, second, renamed] : cases) {
        EXPECT_EQ(show(renameProblem(parseIO(first), parseIO(second))), show(parseIO(renamed))) << why;
    }
}

// Strict rules are listed before weak ones, whatever their order in the text, so f comes before b.
// Variables and symbols named only in the theory are left out, and repetitions stay, even within a
// signature.
TEST(RenameProblem, CountsEveryOccurrenceUnlessThereIsASignature) {
    EXPECT_EQ(support::show(fsymbs(parseIO("(VAR x)(THEORY (C t))(RULES b ->= x  f(f,x) -> f)"))),
              R"([("f",2),("f",0),("f",0),("b",0)])");
    EXPECT_EQ(support::show(fsymbs(parseIO("(SIG (g 1)(g 1))(RULES a -> b)"))), R"([("g",1),("g",1)])");
}

using RenameFiles = rewriting::InDirectory;

// The result is the second file's problem. Its f has arity 2 against 1 in the first, so it gets a
// prime.
TEST_F(RenameFiles, RenamesTheSecondAgainstTheFirst) {
    put("a", "(SIG (f 1))");
    put("b", "(SIG (f 2))");
    EXPECT_EQ(show(tavrelFile("a", "b")), show(parseIO("(SIG (f' 2))")));
}

}  // namespace
}  // namespace commutation
