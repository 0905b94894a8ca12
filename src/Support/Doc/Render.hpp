// Lays a document out as lines.
//
// A group is flat if, with all that follows laid out by this same rule, nothing is too wide before the next
// line that is indented no deeper than the group's own line. The group's line must keep within the page and
// the ribbon, the lines after it within the page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Support/Doc/Doc.hpp"

namespace doc {

struct Page {
    Columns width;
    double ribbonFraction = 1.0;  ///< The share of the width that a line's text may take, indentation aside.
};

/// Takes the output in pieces of whole characters, as they become final.
using Sink = std::function<void(std::string_view)>;

void render(const Doc& document, Page page, const Sink& sink);
std::string render(const Doc& document, Page page);

}  // namespace doc
