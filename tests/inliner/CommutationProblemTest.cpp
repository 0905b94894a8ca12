/*
 * Checks how a commutation problem is read, from the header and the groups after it to the two
 * rewriting problems that its numbers select. The parser is tested on strings, for results and for
 * error positions, and the loader on files in a temporary directory. Results are compared in their
 * shown form.
 */
#include "CommutationProblem.hpp"
#include "Fixtures.hpp"
#include "Settings.hpp"

namespace commutation {
namespace {

const std::string header = "(PROBLEM COMMUTATION)";

// The last valid pair of numbers wins, and a group that is not quite such a pair becomes a
// comment. 18446744073709551617 is 2^64 + 1 and would wrap around to 1 in 64 bits, so it must be
// refused as a number. An unmatched closing parenthesis ends the reading, which is why the numbers
// after "(a))" are not found.
TEST(CommutationParse, TakesTheLastNumbersAndAnyOtherGroupAsAComment) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"(VESK 1 2)(VESK007 9223372036854775807 ) junk (",
         "Just (7,9223372036854775807), comments = Nothing"},
        {"(COMMENT  a (b) )(COMMENT)( c)", R"(Nothing, comments = Just ["a (b) ","","c"])"},
        {"(VESK 1 2)(VESK 3 4 5)(VESK -1 2)", R"(Just (1,2), comments = Just ["VESK 3 4 5","VESK -1 2"])"},
        {"(VESK 18446744073709551617 2)", R"(Nothing, comments = Just ["VESK 18446744073709551617 2"])"},
        {"(a))(VESK 1 2)", R"(Nothing, comments = Just ["a"])"},
    };
    for (const auto& [text, fields] : cases) {
        EXPECT_EQ(show(parseIO(header + text)), "CommutationInput {veskIds = " + fields + '}');
    }
}

TEST(CommutationParse, SaysWhatItExpected) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "1):\nunexpected end of input\nexpecting white space or Problem block"},
        {"(VESK 1 2)", "2):\nunexpected \"V\"\nexpecting Problem block"},
        {"(PROBLEM COMM)", "10):\nunexpected \")\"\nexpecting Problem block"},
        {"(PROBLEM COMMUTATIONS)", "21):\nunexpected \"S\"\nexpecting Problem block"},
        {'\t' + header + 'x', "30):\nunexpected \"x\"\nexpecting white space or \"(\""},
        {header + "(VESK 1 2", "31):\nunexpected end of input\nexpecting \"(\" or \")\""},
    };
    for (const auto& [text, rest] : cases) {
        EXPECT_EQ(support::show(fromString(text)),
                  "SomeParseError \"supplied string\" (line 1, column " + rest);
    }
}

using Loading = rewriting::InDirectory;

// The numbers 12 and 7 select the files 12.trs and 7.trs, in that order.
TEST_F(Loading, GivesARecordThatCanBeShown) {
    put("c", header + "(VESK 12 7)(note)");
    put("12.trs", "(VAR x)");
    put("7.trs", "(VAR y)");
    EXPECT_EQ(
        show(fromInputFile("", "c")),
        "CommutationProblem {veskIds = (12,7), problem1 = " + show(rewriting::problem::parseIO("(VAR x)")) +
            ", problem2 = " + show(rewriting::problem::parseIO("(VAR y)")) + ", comments = Just [\"note\"]}");
}

// The output is given as a plain string but held as an optional, hence the Just.
TEST(Settings, CanBeShown) {
    EXPECT_EQ(show(Settings{"c", ".", "o"}),
              R"(Settings {problemFile = "c", database = ".", output = Just "o"})");
}

}  // namespace
}  // namespace commutation
