/*
 * Exercises terms from construction and comparison to folding, mapping, positions, matching and
 * very large inputs. Most inputs and expected values are written as text and parsed by termOf, so
 * these tests lean on the term parser. Where sharing matters, node addresses are compared instead
 * of values.
 */
#include "Data/Rewriting/Term/Ops.hpp"
#include "Fixtures.hpp"

namespace rewriting {
namespace {

std::vector<TextTerm> termsOf(const std::vector<std::string>& texts) {
    return support::mapList(texts, termOf);
}

// The list is strictly ascending, so comparing two entries must agree with comparing their
// indices, in both directions and for an entry with itself. Arguments are compared from the left
// before their number counts: f(x,b) precedes f(a) because x precedes a, while f(x) precedes
// f(x,b) as its prefix.
TEST(Term, OrdersVariablesFirstThenBySymbolThenByArguments) {
    const auto ascending = termsOf({"x", "y", "a", "a(x,x)", "b", "f", "f(x)", "f(x,b)", "f(a)", "f(a,b)",
                                    "f(a(x))", "f(a(x),x)", "f(b)", "f'", "é"});
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << i << ' ' << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << ' ' << j;
        }
    }
}

// The two terms are equal but separately built, so only addresses tell them apart. On a tie the
// minimum is the first and the maximum the second, and neither term is lost.
TEST(Term, MinimumAndMaximumShareOutATie) {
    const TextTerm a = termOf("f(x)");
    const TextTerm b = termOf("f(x)");
    EXPECT_EQ(&minimum(a, b).top(), &a.top());
    EXPECT_EQ(&maximum(a, b).top(), &b.top());
}

TEST(Term, ShowsItsConstructors) {
    const auto term = TextTerm::Fun("f", {TextTerm::Var("x"), TextTerm::Fun("c", {}), termOf("g(y)")});
    EXPECT_EQ(show(term, 10), R"(Fun "f" [Var "x",Fun "c" [],Fun "g" [Var "y"]])");
    EXPECT_EQ(show(Term<int, int>::Var(-1), 11), "(Var (-1))");
}

// The nodes lie in pre-order: f, g, a, x, y, h, c. That puts y at index 4, and the equal addresses
// show that an argument refers to its parent's array rather than to a copy.
TEST(Term, SharesItsArrayWithItsArguments) {
    const TextTerm term = termOf("f(g(a,x),y,h(c))");
    EXPECT_EQ(term.arguments(), termsOf({"g(a,x)", "y", "h(c)"}));
    EXPECT_EQ(term.arguments().at(0).arguments(), termsOf({"a", "x"}));
    EXPECT_EQ(&term.arguments().at(1).top(), &term.nodes()[4]);
    for (const TextTerm& leaf : termsOf({"x", "c"})) EXPECT_TRUE(leaf.arguments().empty());
    static_assert(!std::is_copy_constructible_v<TextTerm::Node>);
}

// Each character stands for one builder call. The rejected strings finish with no term, close what
// is not open, add something after a complete term, or leave a symbol open.
TEST(Term, IsBuiltOnlyByCallsThatSpellOneTerm) {
    const auto build = [](std::string_view calls) {
        TextTerm::Builder builder;
        for (const char call : calls) {
            if (call == '(') builder.open("f");
            if (call == 'x') builder.addVar("x");
            if (call == ')') builder.close();
        }
        // Finishing a copy shows that a copied builder carries all the state gathered so far.
        return TextTerm::Builder(builder).finish();
    };
    EXPECT_EQ(build("(x())"), termOf("f(x,f)"));
    for (const char* calls : {"", ")", "x)", "())", "xx", "(x)()", "(", "(x", "(()", "x("}) {
        EXPECT_THROW(build(calls), std::logic_error) << calls;
    }
}

// Folding with the constructors themselves must rebuild the same term.
TEST(Term, FoldsArgumentsInOrder) {
    const auto onVar = [](const Text& name) { return std::string(name); };
    const auto onFun = [](const Text& name, const std::vector<std::string>& parts) {
        return std::string(name) + show(parts);
    };
    EXPECT_EQ(term::fold(onVar, onFun, termOf("f(x,c,y)")), R"(f["x","c[]","y"])");
    EXPECT_EQ(term::fold(TextTerm::Var, TextTerm::Fun, termOf("f(g(x),c)")), termOf("f(g(x),c)"));
}

// The arity belongs to the occurrence and not to the name, so f appears here with 2, 1 and 0.
// Renaming need not be injective: x and y both become 7.
TEST(Term, MapsIntoOtherTypes) {
    EXPECT_EQ(show(term::withArity(termOf("f(f(x),f)"))),
              R"(Fun ("f",2) [Fun ("f",1) [Var "x"],Fun ("f",0) []])");
    EXPECT_EQ(show(term::rename([](const Text&) { return 7; }, termOf("f(x,y)"))),
              R"(Fun "f" [Var 7,Var 7])");
}

// Opaque can't be compared, shown or default-constructed, so this compiles only while these
// operations demand none of that. Putting the term in place of its own x gives f(f(x,g(y)),g(y)),
// which has four symbols.
TEST(Term, AsksNothingMoreOfItsTypesThanItNeeds) {
    struct Opaque {
        explicit Opaque(const Text& /*name*/) {}
    };
    const auto hide = [](const Text& name) { return Opaque(name); };
    const auto term = term::map(hide, hide, termOf("f(x,g(y))"));
    EXPECT_EQ(term::funs(term::replaceAt(term, {0}, term).value()).size(), 4);
    // Folding to bool hands the arguments over in a std::vector<bool>, which stores no bool
    // objects that a reference could bind to.
    EXPECT_TRUE(term::fold([](const Opaque&) { return true; },
                           [](const Opaque&, const std::vector<bool>& all) { return bool(all.back()); },
                           term));
}

// Only operator< exists for the names, so equal left sides must be recognised by neither being
// less than the other. The right sides then decide: 2 comes before 1 in the reversed order.
TEST(Term, IsOrderedByLessThanAlone) {
    struct Descending {
        int value;
        bool operator<(const Descending& other) const { return value > other.value; }
    };
    using Reversed = Term<Descending, Descending>;
    const Rule low{Reversed::Var({2}), Reversed::Fun({2}, {})};
    const Rule high{Reversed::Var({2}), Reversed::Fun({1}, {})};
    EXPECT_TRUE(low < high);
}

// A position is a path of argument indices counted from 0, and the empty path is the whole term.
TEST(Term, FindsAndReplacesAtPositions) {
    const TextTerm term = termOf("f(g(a,x),b,h(c))");
    const std::vector<std::tuple<Position, std::string, std::string>> cases{
        {{}, "f(g(a,x),b,h(c))", "k(y)"},
        {{0}, "g(a,x)", "f(k(y),b,h(c))"},
        {{0, 1}, "x", "f(g(a,k(y)),b,h(c))"},
        {{2, 0}, "c", "f(g(a,x),b,h(k(y)))"},
    };
    for (const auto& [position, found, replaced] : cases) {
        EXPECT_EQ(term::subtermAt(term, position), termOf(found));
        EXPECT_EQ(term::replaceAt(term, position, termOf("k(y)")), termOf(replaced));
    }
    // These are a negative index, one past the last argument of f, steps below the constant b and
    // the variable x, and a second argument of h, which has one. Both functions must return
    // nothing for each.
    for (const Position& invalid : {Position{-1}, {3}, {1, 0}, {0, 1, 0}, {2, 1}}) {
        EXPECT_FALSE(term::subtermAt(term, invalid) || term::replaceAt(term, invalid, term)) << show(invalid);
    }
}

// Repeated occurrences are kept. The functions ending in DL put their findings in front of the
// list they are given, so "z" and "k" come last.
TEST(Term, ListsOccurrencesInPreOrder) {
    EXPECT_EQ(term::subterms(termOf("f(g(a),a)")), termsOf({"f(g(a),a)", "g(a)", "a", "a"}));
    EXPECT_TRUE(term::properSubterms(termOf("x")).empty());
    EXPECT_EQ(term::varsDL(termOf("f(x,g(y,x))"), {"z"}), (Names{"x", "y", "x", "z"}));
    EXPECT_EQ(term::funsDL(termOf("f(g(c),x,c)"), {"k"}), (Names{"f", "g", "c", "c", "k"}));
    EXPECT_EQ(std::get<Variable<Text>>(term::root(termOf("x"))).name, "x");
    EXPECT_EQ(std::get<Symbol<Text>>(term::root(termOf("f(x)"))).name, "f");
}

// f(x,x) arises from f(x,y) by sending y to x, but the reverse would have to send x to two
// different terms. Variants must be instances of each other, which swapping x and y allows.
TEST(Term, TellsInstancesFromVariants) {
    EXPECT_TRUE(term::isInstanceOf(termOf("f(x,x)"), termOf("f(x,y)")));
    EXPECT_FALSE(term::isInstanceOf(termOf("f(x,y)"), termOf("f(x,x)")));
    EXPECT_FALSE(term::isVariantOf(termOf("f(x,x)"), termOf("f(x,y)")));
    EXPECT_TRUE(term::isVariantOf(termOf("f(x,y)"), termOf("f(y,x)")));
}

// The first case is a million levels deep and the second a million arguments wide. Either way
// there are a million symbols below or beside one variable, so the term has 1,000,001 nodes. Whole
// terms are compared inside EXPECT_TRUE, so a failure doesn't print them.
TEST(Term, TakesAMillionLevelsOrArguments) {
    const std::string wide = "s(" + repeated(million - 1, "a,");
    const std::vector<std::tuple<std::string, std::string, Position>> cases{
        {deep("x"), deep("b"), Position(million, 0)},
        {wide + "x)", wide + "b)", {million - 1}},
    };
    for (const auto& [open, closed, position] : cases) {
        const TextTerm term = termOf(open);
        const TextTerm ground = termOf(closed);
        const auto count = [](const Text&, const std::vector<int>& sizes) {
            return std::accumulate(sizes.begin(), sizes.end(), 1);
        };
        EXPECT_EQ(term::fold([](const Text&) { return 1; }, count, term), million + 1);
        EXPECT_TRUE(term < ground);
        EXPECT_TRUE(TextTerm::Fun("s", term.arguments()) == term);
        EXPECT_TRUE(term::replaceAt(term, position, termOf("b")) == ground);
        EXPECT_TRUE(substitution::apply(substitution::match(term, ground).value(), term) == ground);
        EXPECT_EQ(term::subterms(term::withArity(term)).size(), million + 1);
        // Each function symbol closes one argument list and the variable none, hence a million
        // brackets.
        EXPECT_EQ(std::ranges::count(show(term), ']'), million);
    }
}

}  // namespace
}  // namespace rewriting
