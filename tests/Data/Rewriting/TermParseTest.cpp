/*
 * Checks the term parser in three ways: against literal results, against exact error messages, and
 * against a small recursive grammar defined here. Terms and errors are both compared as shown
 * text, so one expectation covers a result as well as the position and wording of a failure. In
 * the tables "x" is the one declared variable, which makes other names function symbols.
 */
#include "Fixtures.hpp"

namespace rewriting {
namespace {

using namespace parser;

TEST(TermParse, ReadsOneTermAndIgnoresTheRest) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"x(a)", R"(Var "x")"},
        {"X", R"(Fun "X" [])"},
        {"f ( ) g", R"(Fun "f" [])"},
        {"a->b)", R"(Fun "a->b" [])"},
        {"f(\n x\u00A0, g (xy) )", R"(Fun "f" [Var "x",Fun "g" [Fun "xy" []]])"},
    };
    for (const auto& [text, term] : cases) EXPECT_EQ(show(term::fromString({"x"}, text)), term);
}

// Columns count from 1. A variable takes no arguments, so in "f(x(a))" the second parenthesis, at
// column 4, is the error. The last case opens a million levels of two characters each, which puts
// the end of input at column 2,000,001.
TEST(TermParse, SaysWhatItExpected) {
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {" f", 1, "\" \"\nexpecting term"},
        {"f(", 3, "end of input\nexpecting white space, variable, function symbol or \")\""},
        {"f(a, )", 6, "\")\"\nexpecting space, variable or function symbol"},
        {"f(a b)", 5, "\"b\"\nexpecting space, \"(\", \",\" or \")\""},
        {"f(x(a))", 4, "\"(\"\nexpecting white space, \",\" or \")\""},
        {"f(a,b", 6, "end of input\nexpecting \",\" or \")\""},
        {repeated(million, "s("), 2'000'001,
         "end of input\nexpecting white space, variable, function symbol or \")\""},
    };
    for (const auto& [text, column, rest] : cases) {
        EXPECT_EQ(show(term::fromString({"x"}, text)),
                  "(line 1, column " + std::to_string(column) + "):\nunexpected " + rest);
    }
    EXPECT_EQ(reportOf([] { termOf(""); }),
              "parse error at (line 1, column 1):\nunexpected end of input\nexpecting term\n");
}

// The variable is tried under attempt so that a name such as "f" is given back and can be read
// again as a function symbol. A symbol without parentheses gets an empty argument list.
Parsed<TextTerm> recursiveTerm(Input& in) {
    const auto arguments =
        choice(par(sepBy(recursiveTerm, lex(literal(",")))), succeed(std::vector<TextTerm>()));
    return choice(sequence(TextTerm::Var, attempt(term::parseVar(term::identWST, {"x"}))),
                  sequence(TextTerm::Fun, term::parseFun(term::identWST), arguments))(in);
}

TEST(TermParse, AgreesWithTheRecursiveGrammarOnAllShortTexts) {
    std::vector<std::string> texts{"f("};
    // Breadth-first over the list that the loop itself extends: six possible characters are added
    // to "f(" until length 8, which makes 55,987 texts.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // This must be a copy, since push_back below can move the strings.
        const std::string text = texts[i];
        ASSERT_EQ(show(term::fromString({"x"}, text)),
                  show(run(recursiveTerm, Input("", stringSource(text)))))
            << text;
        if (text.size() == 8) continue;
        for (const char next : std::string("fx(), ")) texts.push_back(text + next);
    }
}

// A reserved word fails at the column after it, yet without consuming input, so that choice can
// still turn to its next alternative. "iff" merely begins with one and is accepted.
TEST(TermParse, TakesOtherIdentifiers) {
    const auto identifier = ident("(),·", {"if"});
    const auto read = [&](const std::string& text) {
        return show(run(identifier, Input("", stringSource(text))));
    };
    EXPECT_EQ(read("iff·x"), "\"iff\"");
    EXPECT_EQ(read("if x"), "(line 1, column 3):\nunexpected \" \"");
    EXPECT_EQ(show(run(choice(identifier, succeed(Text("none"))), Input("", stringSource("if x")))),
              "\"none\"");
    EXPECT_EQ(show(run(term::parse(decimalNumber, literal("if")), Input("", stringSource("1(if,2)")))),
              R"(Fun 1 [Var "if",Fun 2 []])");
}

}  // namespace
}  // namespace rewriting
