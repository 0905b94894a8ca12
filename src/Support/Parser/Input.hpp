// What a parser runs on: the text so far, an offset into it, and the error that the last outcome carries.
//
// The error is a list of the tests that failed since a character was last consumed. So merging two errors is
// appending, and consuming empties the list. Only `explain` picks the misses that lie furthest on and works
// out line, column and text; until then an error costs no allocation.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/Characters.hpp"
#include "Support/Parser/ParseError.hpp"

namespace parser {

/// Adds whole UTF-8 characters to a text, or returns false at the end. If it adds none, it is asked again.
using CharSource = std::function<bool(std::string&)>;

CharSource stringSource(std::string text);

/// A test that failed.
struct Miss {
    enum class Kind : char {
        Test,     ///< It met a character, and expects a label or nothing.
        Literal,  ///< It met a character, and expects a text that is shown in quotation marks.
        Raised,   ///< It calls the character unexpected outright.
        Label,    ///< It only expects.
    };

    Kind kind;
    std::size_t offset;
    std::size_t metAt;          ///< Differs from `offset` for a word that went wrong in its middle.
    std::string_view expected;  ///< Must outlive the parse.
};

using Misses = std::vector<Miss>;

class Input {
public:
    Input(std::string sourceName, CharSource source)
        : sourceName_(std::move(sourceName)), source_(std::move(source)) {}

    std::size_t offset() const { return offset_; }
    /// Valid until more is read.
    std::string_view textSince(std::size_t start) const { return {text_.data() + start, offset_ - start}; }

    /// Whether there is a character at `offset`. Reads the source no further than to find that out.
    bool has(std::size_t offset) { return offset < text_.size() || readMore(); }
    char byteAt(std::size_t offset) const { return text_[offset]; }
    support::Character characterAt(std::size_t offset) const {
        return support::firstCharacter({text_.data() + offset, text_.size() - offset});
    }

    /// Returns whether that consumed anything.
    bool consumeTo(std::size_t offset) {
        if (offset == offset_) return false;
        offset_ = offset;
        forgetMisses();
        return true;
    }

    template <class Test>
    bool consumeWhile(const Test& test) {
        std::size_t end = offset_;
        while (has(end)) {
            const auto [code, bytes] = characterAt(end);
            if (!test(code)) break;
            end += bytes;
        }
        return consumeTo(end);
    }

    void miss(const Miss& miss) { misses_.push_back(miss); }
    void miss(std::string_view expected = {}) { miss({Miss::Kind::Test, offset_, offset_, expected}); }
    void forgetMisses() { misses_.erase(missAt(scopeStart_), misses_.end()); }
    const Misses& misses() const { return misses_; }

    /// Keeps the misses of one parser apart from the earlier ones, until it is known whether it has consumed.
    class Scope {
    public:
        explicit Scope(Input& input)
            : input_(input),
              offset_(input.offset_),
              outerStart_(std::exchange(input.scopeStart_, input.misses_.size())) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        ~Scope() {
            if (consumed()) input_.misses_.erase(input_.missAt(outerStart_), firstMiss());
            input_.scopeStart_ = outerStart_;
        }

        bool consumed() const { return input_.offset_ != offset_; }
        void rewind() { input_.offset_ = offset_; }

        /// Makes `label` all that the parser expects. If it `failed`, it expects that even without a miss.
        void relabel(std::string_view label, bool failed) {
            if (failed && firstMiss() == input_.misses_.end()) {
                input_.miss({Miss::Kind::Label, offset_, offset_, {}});
            }
            for (auto miss = firstMiss(); miss != input_.misses_.end(); ++miss) {
                if (miss->kind == Miss::Kind::Literal) miss->kind = Miss::Kind::Test;
                miss->expected = label;
            }
        }

    private:
        Misses::iterator firstMiss() const { return input_.missAt(input_.scopeStart_); }

        Input& input_;
        std::size_t offset_;
        std::size_t outerStart_;
    };

    ParseError explain(const Misses& misses) const;
    ParseError error() const { return explain(misses_); }

private:
    bool readMore();
    Misses::iterator missAt(std::size_t index) {
        return misses_.begin() + static_cast<std::ptrdiff_t>(index);
    }

    std::string sourceName_;
    CharSource source_;
    std::string text_;
    std::size_t offset_ = 0;
    Misses misses_;
    std::size_t scopeStart_ = 0;
};

/// An input with the record that a grammar fills. Backtracking does not restore the record, which would cost
/// a copy for each attempt: a grammar changes it once the backtracking unit has succeeded.
template <class User>
struct State : Input {
    User user;
};

}  // namespace parser
