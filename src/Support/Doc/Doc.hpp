// Documents: text with places where a line may break. `render` turns one into lines.
//
// A document is an immutable tree whose parts are shared. Every operation here costs O(1) for each document
// or character that it is given, and a document of any depth is freed without recursion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/Text.hpp"

namespace doc {

using Columns = std::ptrdiff_t;

struct Node;

/// Plain text followed by a node, either of which may be missing. A name, a constant or a parenthesis thus
/// needs no node, and most leaves of a term cost no allocation.
class Doc {
public:
    Doc() = default;
    Doc(support::Text text, Columns width) : text_(std::move(text)), width_(width) {}
    explicit Doc(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    Doc(const Doc&) = default;
    Doc(Doc&&) = default;
    Doc& operator=(const Doc&) = default;
    Doc& operator=(Doc&&) = default;
    ~Doc() {
        if (node_.use_count() == 1) release(std::move(node_));
    }

    std::string_view leadingText() const { return text_; }
    Columns leadingWidth() const { return width_; }
    const Node* node() const { return node_.get(); }

    /// The width on one line, not counting what is `deferred`.
    Columns flatWidth() const;

    friend Doc operator+(Doc first, Doc second);

private:
    static void release(std::shared_ptr<Node> node);

    support::Text text_;
    Columns width_ = 0;
    std::shared_ptr<Node> node_;
};

inline Doc empty() {
    return {};
}

/// Written as it is: even a newline is only one more column.
Doc text(support::Text characters);
/// As `text`, but each newline is a `line`.
Doc string(const support::Text& characters);
Doc integer(std::int64_t number);

/// A break, which is a blank when flattened.
Doc line();
/// A break, which is nothing when flattened.
Doc linebreak();
/// A blank if what follows fits, else a break.
Doc softline();

Doc joinWithSpace(Doc first, Doc second);
Doc joinWithSoftline(Doc first, Doc second);
Doc joinWithLinebreak(Doc first, Doc second);

/// `body` flattened if that fits, else as it is.
Doc group(Doc body);
/// Indents the breaks of `body` further.
Doc nest(Columns by, Doc body);
/// Indents the breaks of `body` to the column where it begins.
Doc align(Doc body);
Doc hang(Columns by, Doc body);

Doc parens(Doc body);
/// `body` between the terminal's sequences for underlining, which take no columns.
Doc underline(Doc body);

Doc vcat(std::vector<Doc> items);
Doc fillSep(std::vector<Doc> items);
/// `(a,b)` on one line, or else one item on each line with the separators below `open`.
Doc encloseSep(const Doc& open, const Doc& close, const Doc& separator, std::vector<Doc> items);
std::vector<Doc> punctuate(const Doc& mark, std::vector<Doc> items);

/// `vcat` of `item(0)` to `item(count - 1)`, each made only when the renderer gets to it and freed once it is
/// written. `item` may be asked for the same index again.
Doc vcat(std::size_t count, std::function<Doc(std::size_t)> item);

}  // namespace doc
