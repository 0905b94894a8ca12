/*
 * Feeds a parser with text on demand and turns its recorded misses into a readable error. `has`
 * calls `readMore` when it runs past the text so far; `explain` later walks that same text to find
 * line and column.
 */
#include "Support/Parser/Input.hpp"

#include <algorithm>

#include "Support/Show.hpp"

namespace parser {
namespace {

constexpr std::size_t tabWidth = 8;

void advanceOver(std::string_view text, ParseError& position) {
    for (const char byte : text) {
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if (byte == '\t') {
            // Moves to the next tab stop: from column 4 it adds 8 - 3 and reaches 9, from column 9
            // it reaches 17.
            position.column += tabWidth - (position.column - 1) % tabWidth;
        } else if (!support::isContinuationByte(byte)) {
            ++position.column;
        }
    }
}

}  // namespace

CharSource stringSource(std::string text) {
    return [rest = std::move(text)](std::string& output) mutable {
        if (rest.empty()) return false;
        // The whole text goes out in one call, which leaves `rest` empty, so the next call reports
        // the end.
        output += std::exchange(rest, {});
        return true;
    };
}

bool Input::readMore() {
    const std::size_t before = text_.size();
    while (source_ && text_.size() == before) {
        // Dropping the source remembers the end, so it is not asked again.
        if (!source_(text_)) source_ = nullptr;
    }
    return text_.size() > before;
}

ParseError Input::explain(const Misses& misses) const {
    // Only the misses that lie furthest on are reported. Without a miss, the position is the
    // current offset.
    const std::size_t offset = misses.empty() ? offset_ : std::ranges::max(misses, {}, &Miss::offset).offset;
    ParseError error{sourceName_};
    advanceOver(std::string_view(text_).substr(0, offset), error);

    for (const Miss& miss : misses) {
        if (miss.offset != offset) continue;
        if (miss.kind == Miss::Kind::Raised) {
            error.raised.push_back(support::characterLiteral(characterAt(miss.metAt).code));
        } else if (miss.kind != Miss::Kind::Label) {
            const bool atEnd = miss.metAt == text_.size();
            error.found.push_back(
                atEnd ? "" : support::show(text_.substr(miss.metAt, characterAt(miss.metAt).bytes)));
        }
        const bool quoted = miss.kind == Miss::Kind::Literal;
        error.expected.push_back(quoted ? support::show(miss.expected) : std::string(miss.expected));
    }
    return error;
}

}  // namespace parser
