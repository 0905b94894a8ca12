// What documents are made of. Only the document operations and the renderer look in here.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "Support/Doc/Doc.hpp"

namespace doc {

struct Break {
    bool flattensToBlank;
};

struct Triple {
    Doc first;
    Doc second;
    Doc third;
};

struct Join {
    std::vector<Doc> items;
    Doc separator;
};

struct Indent {
    bool fromColumn;  ///< Whether `by` counts from where the body begins, or from the indentation around it.
    Columns by;
    Doc body;
};

struct Group {
    Doc body;
};

/// `align(group(open + a + linebreak + separator + b ... + close))`. Most of a problem is argument lists, so
/// they get one node in place of six.
struct List {
    Doc open;
    std::vector<Doc> items;
    Doc separator;
    Doc close;
};

struct Deferred {
    std::function<Doc()> make;
};

struct Node {
    Columns flatWidth;
    std::variant<Break, Triple, Join, Indent, Group, List, Deferred> content;
    std::shared_ptr<Node> nextToFree;

    template <class Kind>
    Node(Columns width, Kind&& kind) : flatWidth(width), content(std::forward<Kind>(kind)) {}

    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&content);
    }
};

}  // namespace doc
