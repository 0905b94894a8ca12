/*
 * Runs the grammar over a character source and turns the outcome into a value: a problem, a syntax
 * error, or the error that the source threw. The string and file entry points go through
 * `fromCharStream`, and the two IO functions unwrap what those return. `intactFromCharStream` does
 * the same read, then consults the notes on malformed and well-formed declarations that the parse
 * left in `in.user`.
 */
#include "Data/Rewriting/Problem/Parse.hpp"

#include <utility>

#include "Data/Rewriting/Problem/Grammar.hpp"

namespace rewriting::problem {
namespace {

ParseResult read(Reading& in) {
    try {
        if (auto problem = problemFileParser(in)) return std::move(*problem);
        return SomeParseError{in.error()};
    } catch (const ProblemParseError& fromSource) {
        return fromSource;
    }
}

}  // namespace

std::string show(const UnsupportedStrategy& error, int precedence) {
    return support::showConstructor(precedence, "UnsupportedStrategy", error.name);
}

std::string show(const UnsupportedDeclaration& error, int precedence) {
    return support::showConstructor(precedence, "UnsupportedDeclaration", error.name);
}

ProblemParseError defaultError() {
    return errorFromMessage("");
}

ProblemParseError errorFromMessage(std::string message) {
    return UnknownParseError{std::move(message)};
}

ParseResult fromCharStream(std::string sourceName, parser::CharSource source) {
    Reading in{{std::move(sourceName), std::move(source)}, {}};
    return read(in);
}

ParseResult intactFromCharStream(std::string sourceName, parser::CharSource source) {
    Reading in{{std::move(sourceName), std::move(source)}, {}};
    ParseResult result = read(in);
    if (std::holds_alternative<ProblemParseError>(result)) return result;
    // A well-formed declaration anywhere in the file excuses a malformed one with the same
    // keyword, before or after it. Of several keywords without such an excuse, the one malformed
    // first in the file is reported.
    for (const auto& [keyword, failure] : in.user.malformed) {
        if (!in.user.wellFormed.contains(keyword)) return SomeParseError{in.explain(failure)};
    }
    return result;
}

ParseResult fromString(std::string text) {
    return support::readString(fromCharStream, std::move(text));
}

ParseResult fromFile(const std::string& path) {
    return support::readFile(fromCharStream, path);
}

TextProblem parseIO(std::string text) {
    return support::valueOrReport(fromString(std::move(text)));
}

TextProblem parseFileIO(const std::string& path) {
    return support::valueOrReport(fromFile(path));
}

}  // namespace rewriting::problem
