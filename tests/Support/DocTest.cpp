/*
 * Tests the document renderer, chiefly by comparing it with a slow but direct reading of the
 * layout rule. Sampler builds each random document twice, as a Doc and as a Model, and Oracle lays
 * out the Model to give the expected text. The other tests cover what the model leaves out:
 * styles, newlines inside strings, huge or costly documents, and output in pieces.
 */
#include <cmath>
#include <random>

#include "Fixtures.hpp"
#include "Support/Doc/Render.hpp"

namespace doc {
namespace {

using rewriting::million;
using rewriting::repeated;

/// A document beside a model of it that shares no code with the renderer.
struct Model {
    enum Kind { Text, Line, Linebreak, Concat, Nest, Align, Group } kind;
    // The characters of a Text, the space that a flat Line becomes, or the change of indentation
    // made by a Nest; the other kinds leave it at 0.
    Columns size = 0;
    std::vector<Model> parts = {};
};

struct Sample {
    Doc document;
    Model model;
};

/// The fitting rule word for word, exponential as it is.
struct Oracle {
    // A part still to be laid out, with the indentation and mode in force where it stands.
    struct Pending {
        const Model* model;
        Columns indent;
        bool flat;
    };
    using Lines = std::vector<std::pair<Columns, std::string>>;  // indentation and text

    Columns width;
    Columns ribbon;

    // The lines are what would follow from the given column on. The first must fit in what is left
    // of both page and ribbon, where the ribbon doesn't count the line's indentation. With width
    // 10, ribbon 6, line indentation 2 and column 5, that is min(5, 3), so 3 characters.
    bool fits(const Lines& lines, Columns lineIndent, Columns column) const {
        if (std::ssize(lines[0].second) > std::min(width - column, ribbon - column + lineIndent)) {
            return false;
        }
        // Later lines are held to the page width alone, and only up to the first one that is
        // indented no deeper than both the current line and the column.
        for (std::size_t i = 1; i < lines.size() && lines[i].first > std::min(lineIndent, column); ++i) {
            if (std::ssize(lines[i].second) > width - lines[i].first) return false;
        }
        return true;
    }

    // The stack has the next part at its back. It is taken by value because a trial layout uses up
    // its own copy. The first returned line continues the line already begun at the given column.
    Lines layOut(std::vector<Pending> rest, Columns lineIndent, Columns column) const {
        Lines lines(1);
        while (!rest.empty()) {
            auto [model, indent, flat] = rest.back();
            rest.pop_back();
            // A flat Linebreak enters none of these branches and has no parts, so it leaves
            // nothing behind.
            if (model->kind == Model::Text || (flat && model->kind == Model::Line)) {
                lines.back().second.append(static_cast<std::size_t>(model->size),
                                           model->kind == Model::Text ? 'x' : ' ');
                column += model->size;
            } else if (!flat && (model->kind == Model::Line || model->kind == Model::Linebreak)) {
                lines.emplace_back(column = lineIndent = indent, "");
            } else if (!flat && model->kind == Model::Group) {
                // The trial includes everything that follows the group, not just the group itself.
                // Later groups in it make trials of their own, which is where the exponential cost
                // comes from.
                const auto ifFlat = support::append(rest, {{model->parts.data(), indent, true}});
                flat = fits(layOut(ifFlat, lineIndent, column), lineIndent, column);
            }
            // The indentation is a local copy, so the change reaches the parts of this node but
            // not what comes after it.
            if (model->kind == Model::Nest) indent += model->size;
            if (model->kind == Model::Align) indent = column;
            // Pushed in reverse, so that the first part is popped first.
            for (auto part = model->parts.rbegin(); part != model->parts.rend(); ++part) {
                rest.push_back({&*part, indent, flat});
            }
        }
        return lines;
    }

    // Nesting by -1 can make an indentation negative, which counts as 0 here. Each line is written
    // with a newline before it, and the first of those is cut off at the end.
    std::string render(const Model& model) const {
        std::string text;
        for (const auto& [indent, line] : layOut({{&model, 0, false}}, 0, 0)) {
            text += '\n' + std::string(static_cast<std::size_t>(std::max<Columns>(indent, 0)), ' ') + line;
        }
        return text.substr(1);
    }
};

class Sampler {
public:
    Columns below(unsigned limit) { return static_cast<Columns>(random_() % limit); }

    // The count of groups is shared by the whole sample and bounds the exponential work of the
    // oracle. Once it is used up, choices that would make a group fall through to plain
    // concatenation.
    Sample sample(int depth, int& groupsLeft) {
        const auto inner = [&] { return sample(depth - 1, groupsLeft); };
        // At depth 0 this gives 0 to 3, all of them leaves, which ends the recursion. Above that
        // it gives 2 to 13, so a branch may still end early in a line or a linebreak.
        const Columns choice = depth == 0 ? below(4) : 2 + below(12);
        if (choice < 2) return word();
        if (choice == 2) return {line(), {Model::Line, 1}};
        if (choice == 3) return {linebreak(), {Model::Linebreak}};
        const Sample a = inner();
        const Columns by = below(6) - 1;
        if (choice == 4) return {nest(by, a.document), {Model::Nest, by, {a.model}}};
        if (choice == 5) return {align(a.document), {Model::Align, 0, {a.model}}};
        if (choice < 9 && groupsLeft-- > 0) return {group(a.document), {Model::Group, 0, {a.model}}};
        const Sample b = inner();
        if (choice == 9) {
            // Captures copies, because the items may be asked for during rendering, when a and b
            // are gone.
            const auto item = [=](std::size_t i) { return i == 0 ? a.document : b.document; };
            return {vcat(2, item), {Model::Concat, 0, {a.model, {Model::Linebreak}, b.model}}};
        }
        if (choice == 10 && groupsLeft-- > 0) {
            const Sample mark = word();
            const Sample close = sample(0, groupsLeft);
            // The mark serves as both opening text and separator. The closing part stands outside
            // the group but inside the alignment.
            const Model items{
                Model::Concat, 0, {mark.model, a.model, {Model::Linebreak}, mark.model, b.model}};
            return {encloseSep(mark.document, close.document, mark.document, {a.document, b.document}),
                    {Model::Align, 0, {{Model::Group, 0, {items}}, close.model}}};
        }
        return {a.document + b.document, {Model::Concat, 0, {a.model, b.model}}};
    }

private:
    Sample word() {
        const Columns size = below(5);
        return {text(std::string(static_cast<std::size_t>(size), 'x')), {Model::Text, size}};
    }

    // The fixed seed makes every run draw the same samples.
    std::mt19937 random_{7};
};

TEST(Render, AgreesWithTheLiteralFittingRule) {
    Sampler sampler;
    for (int i = 0; i < 20'000; ++i) {
        int groups = 9;
        const Sample sample = sampler.sample(7, groups);
        // The width is 0 to 29 and the fraction runs from -0.25 to 1.25 in quarters, so ribbons
        // below zero and beyond the page occur too. The oracle gets them clamped: width 20 with
        // fraction 1.25 gives 25, which becomes 20.
        const Page page{sampler.below(30), static_cast<double>(sampler.below(7)) / 4 - 0.25};
        const Columns ribbon = std::lrint(static_cast<double>(page.width) * page.ribbonFraction);
        const Oracle oracle{page.width, std::clamp<Columns>(ribbon, 0, page.width)};
        ASSERT_EQ(render(sample.document, page), oracle.render(sample.model)) << "sample " << i;
    }
}

// "äö ü" fills the width of 4 exactly when counted in characters; counting bytes or escape
// sequences would break it earlier.
TEST(Render, CountsCharactersAndNotStyles) {
    EXPECT_EQ(render(fillSep({underline(text("äö")), text("ü"), text("x")}), {4}), "\x1B[4mäö\x1B[0m ü\nx");
}

// A newline given to string acts as a line: it takes on the nesting, even on blank lines, and
// becomes a space in a flat group. In text it is a character like others, so "a\nb" is three
// columns wide and the aligned line starts at column 3.
TEST(Render, BreaksAtANewlineInAStringButNotInAText) {
    EXPECT_EQ(render(nest(2, string("a\n\nb\n")), {80}), "a\n  \n  b\n  ");
    EXPECT_EQ(render(group(string("a\nb")), {80}), "a b");
    EXPECT_EQ(render(text("a\nb") + align(line() + integer(-1)), {80}), "a\nb\n   -1");
}

// Each of these has far more ways to fail than could be tried one by one.
TEST(Render, DoesNotRepeatItsFailures) {
    // Wider than the page of 400, so a layout that keeps it on the current line can't fit.
    const Doc tooWide = text(std::string(500, 'x'));
    Doc doubleGroups = tooWide;
    Doc lists = tooWide;
    Doc filled = tooWide;
    for (int i = 0; i < 60; ++i) {
        doubleGroups = group(align(softline())) + doubleGroups;
        lists = encloseSep(text("("), text(")"), text(","), {text("a"), text("b")}) + lists;
        filled = parens(align(fillSep({text("a"), filled, text("z")})));
    }
    // Each of the 60 lists breaks once, before its comma.
    EXPECT_EQ(std::ranges::count(render(lists, {400}), '\n'), 60);
    EXPECT_EQ(std::ranges::count(render(filled, {400}), '\n'), 61);
    EXPECT_TRUE(render(doubleGroups, {400}).ends_with('\n' + std::string(500, 'x')));
}

// At width 1 every line breaks, since even " a" is too wide. At width 6 two items take 5 columns
// and a third would need 8, so the filled items come in pairs.
TEST(Render, TakesAMillionLevelsOrItems) {
    Doc leftNested;
    for (std::size_t i = 0; i < million; ++i) leftNested = group(nest(0, leftNested + line() + text("a")));
    EXPECT_TRUE(render(leftNested, {1}) == repeated(million, "\na"));

    const std::vector<Doc> items(million, text("ab"));
    EXPECT_TRUE(render(vcat(items) + line(), {80}) == repeated(million, "ab\n"));
    EXPECT_TRUE(render(fillSep(items) + line(), {6}) == repeated(million / 2, "ab ab\n"));
}

// Items must be made just ahead of the output and released soon after it. The difference between
// items made and newlines written bounds the look-ahead, and the token's use count bounds how many
// inner documents are still alive. The full output exceeds a million characters, so the limit on a
// piece rules out collecting it first.
TEST(Render, WritesAndFreesAsItGoes) {
    const auto token = std::make_shared<int>();
    std::size_t made = 0;
    const auto item = [&](std::size_t) {
        ++made;
        return vcat(1, [token](std::size_t) { return joinWithSoftline(text("left"), text("right")); });
    };
    std::size_t written = 0;
    render(vcat(100'000, item), {80}, [&](std::string_view piece) {
        written += static_cast<std::size_t>(std::ranges::count(piece, '\n'));
        EXPECT_LT(piece.size(), 100'000);
        EXPECT_LT(made - written, 3);
        EXPECT_LT(token.use_count(), 5);
    });
    EXPECT_EQ(written, 99'999);
}

}  // namespace
}  // namespace doc
