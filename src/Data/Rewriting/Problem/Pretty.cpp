/*
 * Builds the blocks and titled sections from which the templates in the header put problems
 * together.
 */
#include "Data/Rewriting/Problem/Pretty.hpp"

namespace rewriting {

Doc wstBlock(std::string_view name, Doc body) {
    // The hang starts after `(`, so 1 + 3 gives the four columns. The line break before `)` stays
    // outside it, which takes `)` back to the surrounding indentation.
    Doc content = doc::hang(3, doc::joinWithLinebreak(doc::text(name), std::move(body)));
    return doc::parens(std::move(content) + doc::linebreak()) + doc::linebreak();
}

Doc readableSection(const std::string& title, Doc body) {
    return doc::hang(3, doc::joinWithSpace(doc::underline(doc::text(title + ':')), std::move(body)));
}

Doc detail::filledBlock(std::string_view name, std::vector<Doc> items) {
    return wstBlock(name, doc::align(doc::fillSep(std::move(items))));
}

Doc detail::commaList(std::vector<Doc> items) {
    return doc::fillSep(doc::punctuate(doc::text(","), std::move(items)));
}

}  // namespace rewriting
