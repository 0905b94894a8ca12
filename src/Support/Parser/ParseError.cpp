/*
 * Turns a `ParseError` into its message: a line for the position, then one each for what was
 * unexpected, what was expected and the plain messages, as far as there are any.
 */
#include "Support/Parser/ParseError.hpp"

#include <algorithm>

namespace parser {
namespace {

using Items = std::vector<std::string>;

// Keeps the order of first appearance, so the message follows the order of the failed tests.
Items withoutEmptyOrRepeated(const Items& items) {
    Items kept;
    for (const std::string& item : items) {
        if (!item.empty() && std::ranges::find(kept, item) == kept.end()) kept.push_back(item);
    }
    return kept;
}

/// `prefix a, b or c`, or nothing if there are no items.
std::string enumerate(const std::string& prefix, const Items& all) {
    const Items items = withoutEmptyOrRepeated(all);
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item is tested first, so a single one gets the prefix and not " or ".
        text += i == 0 ? prefix : i + 1 == items.size() ? " or " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace

std::string show(const ParseError& error, int /*precedence*/) {
    Items unexpected = error.raised;
    if (unexpected.empty() && !error.found.empty()) {
        // Only the first thing met is named, even if the tests met different ones.
        unexpected = {error.found.front().empty() ? "end of input" : error.found.front()};
    }
    const Items lines =
        withoutEmptyOrRepeated({enumerate("unexpected ", unexpected), enumerate("expecting ", error.expected),
                                enumerate("", error.messages)});

    std::string text = error.sourceName.empty() ? "" : '"' + error.sourceName + "\" ";
    text += "(line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + "):";
    if (lines.empty()) text += "unknown parse error";
    for (const std::string& line : lines) text += '\n' + line;
    return text;
}

}  // namespace parser
