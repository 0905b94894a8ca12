/*
 * Checks the string type, the map keyed by it, and the display of values as literals. Text is
 * measured against std::string over all pairs of samples, while TextMap and show are checked
 * against values worked out by hand.
 */
#include "Support/Text.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "Support/Show.hpp"
#include "Support/TextMap.hpp"

namespace support {
namespace {

using namespace std::string_literals;

// The lengths 14, 15 and 16 lie around the short size. The samples also hold an embedded null,
// which must count as content, and a non-ASCII character, whose bytes must be ordered as unsigned,
// as std::string does.
TEST(Text, BehavesLikeAStringOnBothSidesOfTheShortSize) {
    const std::vector<std::string> samples{"",
                                           "f",
                                           "f'",
                                           "f\0"s,
                                           "é",
                                           std::string(14, 'f'),
                                           std::string(15, 'f'),
                                           std::string(16, 'f'),
                                           std::string(99, 'f')};
    for (const std::string& a : samples) {
        for (const std::string& b : samples) {
            EXPECT_EQ(Text(a) == Text(b), a == b);
            EXPECT_EQ(Text(a) < Text(b), a < b);
            EXPECT_EQ(Text(a) == std::string_view(b), a == b);
            EXPECT_EQ(std::string_view(a) < Text(b), a < b);
            EXPECT_EQ(Text(a) <=> b, a <=> b);
            EXPECT_EQ((std::ostringstream() << Text(a) << Text(b)).str(), a + b);
            const Text joined = Text(a) + b;
            Text assigned = a;
            // The new value is at least as long as the old one, so short texts also turn into long
            // ones here.
            assigned = joined;
            EXPECT_EQ(assigned.view(), a + b);
            EXPECT_EQ(joined, Text(a + b));
            // The hash must depend on the content alone and not on how the text came about.
            EXPECT_EQ(joined.hash(), Text(a + b).hash());
        }
    }
}

TEST(TextMap, KeepsItsEntriesAsItGrows) {
    // The number at the end keeps the keys distinct, and up to 19 letters before it vary their
    // length from 1 to 23.
    const auto key = [](int i) { return Text(std::string(static_cast<std::size_t>(i % 20), 'x') + show(i)); };
    TextMap<int> map;
    for (int i = 0; i < 5000; i += 2) map[key(i)] = i;
    for (int i = 0; i < 5000; ++i) {
        // This must come before the lookup below, which inserts a missing key with the value 0.
        // Those insertions raise the 2,500 entries to 5,000.
        EXPECT_EQ(map.contains(key(i)), i % 2 == 0);
        EXPECT_EQ(map[key(i)], i % 2 == 0 ? i : 0);
    }
    EXPECT_EQ(map.entries().size(), 5000);
}

// The mark \& separates an escape from a character that would change its meaning: \233 followed by
// a digit, or \SO followed by H, which would read as \SOH. A lower-case h needs none. Each kind of
// quote is escaped only within its own kind of literal.
TEST(Show, EscapesLiterals) {
    EXPECT_EQ(show("a\"b\\c'"), R"("a\"b\\c'")");
    EXPECT_EQ(show("\0\6\a\t\n\r\x0F\x1B\x1F\x7F"s), R"("\NUL\ACK\a\t\n\r\SI\ESC\US\DEL")");
    EXPECT_EQ(show("é1éa\x0EH\x0Eh😀"), R"("\233\&1\233a\SO\&H\SOh\128512")");
    EXPECT_EQ(characterLiteral('"') + characterLiteral('\'') + characterLiteral(U'é'), R"('"''\'''\233')");
}

// A negative number gets parentheses from precedence 7 on. Inside pairs and lists the brackets
// already separate the values, so none are added.
TEST(Show, ParenthesisesByPrecedence) {
    EXPECT_EQ(show(-3, 6) + show(-3, 7), "-3(-3)");
    EXPECT_EQ(show(std::optional(-1), 11), "(Just (-1))");
    EXPECT_EQ(show(std::vector<std::pair<std::optional<int>, int>>{{1, -2}, {{}, 0}}),
              "[(Just 1,-2),(Nothing,0)]");
}

}  // namespace
}  // namespace support
