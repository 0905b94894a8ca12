/*
 * Builds documents from the parts up. A new node gets its one-line width from the widths its parts
 * already store, so the renderer can weigh a group against the room left without walking through
 * it. Text without breaks stays in the `Doc` itself, and `makeNode` allocates for the rest. The
 * `vcat` that takes a count puts its items off until rendering, and `Doc::release` takes deep
 * trees down with a loop.
 */
#include "Support/Doc/Doc.hpp"

#include <algorithm>
#include <string>

#include "Support/Characters.hpp"
#include "Support/Doc/Node.hpp"

namespace doc {
namespace {

template <class Kind>
Doc makeNode(Columns flatWidth, Kind&& content) {
    return Doc(std::make_shared<Node>(flatWidth, std::forward<Kind>(content)));
}

Doc concat(Doc&& first, Doc&& second, Doc&& third) {
    const Columns width = first.flatWidth() + second.flatWidth() + third.flatWidth();
    return makeNode(width, Triple{std::move(first), std::move(second), std::move(third)});
}

// `items` must not be empty, since the separator counts once less than the items: widths 2, 3 and
// 4 with a separator of 1 give 1 * 2 + 9 = 11.
Columns joinedWidth(const Doc& separator, const std::vector<Doc>& items) {
    Columns width = separator.flatWidth() * (std::ssize(items) - 1);
    for (const Doc& item : items) width += item.flatWidth();
    return width;
}

Doc join(Doc separator, std::vector<Doc> items) {
    if (items.empty()) return empty();
    if (items.size() == 1) return std::move(items.front());
    const Columns width = joinedWidth(separator, items);
    return makeNode(width, Join{std::move(items), std::move(separator)});
}

Doc indent(bool fromColumn, Columns by, Doc body) {
    if (body.node() == nullptr) return body;
    const Columns width = body.flatWidth();
    return makeNode(width, Indent{fromColumn, by, std::move(body)});
}

struct Items {
    std::size_t count;
    std::function<Doc(std::size_t)> item;
};

Doc vcatFrom(std::size_t index, std::shared_ptr<const Items> items) {
    // Each call makes one item and a deferred rest, so the chain grows only as far as it is asked
    // for. The closure leaves its captures unchanged, because a renderer that takes back a trial
    // may call it again.
    auto make = [index, items = std::move(items)] {
        Doc item = items->item(index);
        if (index + 1 == items->count) return item;
        return joinWithLinebreak(std::move(item), vcatFrom(index + 1, items));
    };
    return makeNode(0, Deferred{std::move(make)});
}

}  // namespace

// Freeing a node calls this for its children. Those calls only add to the outermost call's list, which runs
// through the nodes themselves and so needs no memory.
void Doc::release(std::shared_ptr<Node> node) {
    thread_local std::shared_ptr<Node>* waiting = nullptr;
    if (waiting != nullptr) {
        node->nextToFree = std::move(*waiting);
        *waiting = std::move(node);
        return;
    }
    // From here a nested call prepends to `node` itself. The loop takes the next node out of
    // `freed` before `freed` dies at the end of the pass, and the children then land in front of
    // what remains.
    waiting = &node;
    while (const std::shared_ptr<Node> freed = std::move(node)) node = std::move(freed->nextToFree);
    waiting = nullptr;
}

Columns Doc::flatWidth() const {
    return width_ + (node_ ? node_->flatWidth : 0);
}

Doc operator+(Doc first, Doc second) {
    // Only short texts are glued together, so that no chain of `+` copies a long one over and over.
    if (!first.node_ && first.text_.size() + second.text_.size() <= support::Text::shortSize) {
        first.text_ = std::move(first.text_) + second.text_;
        first.width_ += second.width_;
        first.node_ = std::move(second.node_);
        return first;
    }
    return concat(std::move(first), std::move(second), empty());
}

Doc text(support::Text characters) {
    const Columns width = support::countCharacters(characters);
    return {std::move(characters), width};
}

Doc string(const support::Text& characters) {
    std::string_view rest = characters;
    if (std::ranges::count(rest, '\n') == 0) return text(characters);
    std::vector<Doc> lines;
    // For "a\nb" this pushes "a", drops two bytes, then pushes "b" with `end` at `npos`; `npos +
    // 1` wraps to 0, so the last step removes nothing. A trailing newline yields an empty last
    // line.
    for (std::size_t end = 0; end != std::string_view::npos; rest.remove_prefix(end + 1)) {
        end = rest.find('\n');
        lines.push_back(text(rest.substr(0, end)));
    }
    return join(line(), std::move(lines));
}

Doc integer(std::int64_t number) {
    return text(std::to_string(number));
}

Doc line() {
    static const Doc shared = makeNode(1, Break{true});
    return shared;
}

Doc linebreak() {
    static const Doc shared = makeNode(0, Break{false});
    return shared;
}

Doc softline() {
    static const Doc shared = group(line());
    return shared;
}

Doc joinWithSpace(Doc first, Doc second) {
    return std::move(first) + (text(" ") + std::move(second));
}

Doc joinWithSoftline(Doc first, Doc second) {
    return concat(std::move(first), softline(), std::move(second));
}

Doc joinWithLinebreak(Doc first, Doc second) {
    return concat(std::move(first), linebreak(), std::move(second));
}

Doc group(Doc body) {
    const Columns width = body.flatWidth();
    return makeNode(width, Group{std::move(body)});
}

Doc nest(Columns by, Doc body) {
    return indent(false, by, std::move(body));
}

Doc align(Doc body) {
    return hang(0, std::move(body));
}

Doc hang(Columns by, Doc body) {
    return indent(true, by, std::move(body));
}

Doc parens(Doc body) {
    return text("(") + std::move(body) + text(")");
}

Doc underline(Doc body) {
    return Doc("\x1B[4m", 0) + std::move(body) + Doc("\x1B[0m", 0);
}

Doc vcat(std::vector<Doc> items) {
    return join(linebreak(), std::move(items));
}

Doc vcat(std::size_t count, std::function<Doc(std::size_t)> item) {
    // `vcatFrom` looks for the end only after it has made an item, so a count of 0 would run past
    // it.
    if (count == 0) return empty();
    return vcatFrom(0, std::make_shared<const Items>(Items{count, std::move(item)}));
}

Doc fillSep(std::vector<Doc> items) {
    return join(softline(), std::move(items));
}

Doc encloseSep(const Doc& open, const Doc& close, const Doc& separator, std::vector<Doc> items) {
    if (items.empty()) return open + close;
    if (items.size() == 1) return open + std::move(items.front()) + close;
    const auto list = [&](const Doc& end) {
        // The width must be taken before `items` is moved from, and that move limits `list` to one
        // call. With "(" and ")", a separator of 1 and items of 1 and 2 it is 1 + (1 + 3) + 1 = 6.
        const Columns width = open.flatWidth() + joinedWidth(separator, items) + end.flatWidth();
        return makeNode(width, List{open, std::move(items), separator, end});
    };
    // A break in `close` does not belong to the group.
    return close.node() == nullptr ? list(close) : align(list(empty()) + close);
}

std::vector<Doc> punctuate(const Doc& mark, std::vector<Doc> items) {
    // The last item gets no mark. Adding 1 to `i` avoids `size() - 1`, which would wrap for an
    // empty vector.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i] = std::move(items[i]) + mark;
    return items;
}

}  // namespace doc
