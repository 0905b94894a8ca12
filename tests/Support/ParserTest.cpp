/*
 * Tests the parser combinators: when input counts as consumed, how errors are merged and shown,
 * and where the ready-made token parsers stop. Most cases go through outcome, which gives the
 * unread rest after success and the shown error after failure.
 */
#include "Fixtures.hpp"
#include "Support/Parser/Tokens.hpp"

namespace parser {
namespace {

/// The error, or what is left unread.
template <class Parser>
std::string outcome(const Parser& parser, const std::string& text) {
    Input in("", stringSource(text));
    return parser(in) ? "left: " + text.substr(in.offset()) : show(in.error());
}

// The first literal has consumed "a" when it fails on "c", so the second is not tried, although
// the error is placed where the literal began. With attempt the "a" is given back and the second
// can match.
TEST(Parser, ChoiceGoesOnOnlyIfNothingWasConsumed) {
    EXPECT_EQ(outcome(choice(literal("ab"), literal("ac")), "ac"),
              "(line 1, column 1):\nunexpected \"c\"\nexpecting \"ab\"");
    EXPECT_EQ(outcome(choice(attempt(literal("ab")), literal("ac")), "acd"), "left: d");
    EXPECT_EQ(outcome(literal("é"), "è"), "(line 1, column 1):\nunexpected \"\\232\"\nexpecting \"\\233\"");
}

static_assert(std::invocable<decltype(choice(literal("a"), literal("b"))), Input&>);
// The choice can be formed but must not be callable. Its signature has to say so, since an error
// inside its body would stop compilation here instead of giving false.
static_assert(!std::invocable<decltype(choice(literal("->"), rewriting::term::identWST)), Input&>);

// A parser that yields an empty optional has succeeded, and this must not be mistaken for a
// failure.
TEST(Parser, AnEmptyOptionalIsAValueLikeAnyOther) {
    const auto nothing = [](auto...) { return std::optional<int>(); };
    EXPECT_EQ(outcome(succeed(nothing()), "ab"), "left: ab");
    EXPECT_EQ(support::show(run(sequence(nothing, literal("a")), Input("", stringSource("a")))), "Nothing");
}

TEST(Parser, TheFurthestErrorWinsAndEqualOnesMerge) {
    const auto far = attempt(then(literal("a"), literal("b")));
    EXPECT_EQ(outcome(choice(far, literal("c")), "ax"),
              "(line 1, column 2):\nunexpected \"x\"\nexpecting \"b\"");
    EXPECT_EQ(outcome(then(spaces, choice(label("pair", far), literal("c"))), "\n\t é"),
              "(line 2, column 10):\nunexpected \"\\233\"\nexpecting space, pair or \"c\"");
    EXPECT_EQ(outcome(then(many(satisfy(support::isDigit)), endOfInput), "12x"),
              "(line 1, column 3):\nunexpected 'x'\nexpecting end of input");
}

// Empty and repeated expectations are dropped, and other messages follow on a line of their own.
TEST(Parser, ShowsErrorsWithoutTheUsualItems) {
    const auto refuse = [](Input&) { return Parsed<Unit>(); };
    EXPECT_EQ(outcome(refuse, "a"), "(line 1, column 1):unknown parse error");
    EXPECT_EQ(outcome(label("luck", refuse), "a"), "(line 1, column 1):\nexpecting luck");
    EXPECT_EQ(show(ParseError{"a\"", 2, 3, {}, {}, {"", "b", "b"}, {"c", "d"}}),
              "\"a\"\" (line 2, column 3):\nexpecting b\nc or d");
}

// The set is narrower than Unicode's: U+0085 and U+2028 are white space there but are left unread
// here.
TEST(Parser, WhiteSpaceIsAFixedSet) {
    EXPECT_EQ(outcome(spaces, "\t\n\v\f\r \u00A0\u1680\u2000\u200A\u202F\u205F\u3000a"), "left: a");
    for (const std::string other : {"\x1C", "\u0085", "\u180E", "\u200B", "\u2028", "\uFEFF"}) {
        EXPECT_EQ(outcome(spaces, other), "left: " + other);
    }
}

// The tab moves from column 2 to column 9, so four more characters put the end of input at column
// 13.
TEST(Parser, BalancedTextEndsAtTheFirstUnmatchedParenthesis) {
    EXPECT_EQ(outcome(balancedText, "(a(b)) c)d"), "left: )d");
    EXPECT_EQ(outcome(balancedText, "a\t((b)"),
              "(line 1, column 13):\nunexpected end of input\nexpecting \"(\" or \")\"");
}

}  // namespace
}  // namespace parser
