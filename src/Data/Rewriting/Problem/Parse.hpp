// Reads problem files: parenthesised declarations, in any order and number. A group that is no well-formed
// declaration becomes comment text, so only stray text and unbalanced parentheses are syntax errors.
#pragma once

#include <string>
#include <variant>

#include "Data/Rewriting/Problem/Type.hpp"
#include "Support/Reader.hpp"

namespace rewriting::problem {

using support::FileReadError;
using support::SomeParseError;
using support::UnknownParseError;

struct UnsupportedStrategy {
    std::string name;
};

struct UnsupportedDeclaration {
    std::string name;
};

/// The reader itself gives only `FileReadError` and `SomeParseError`; the others are for its callers.
using ProblemParseError = std::variant<UnknownParseError, UnsupportedStrategy, FileReadError,
                                       UnsupportedDeclaration, SomeParseError>;

std::string show(const UnsupportedStrategy& error, int precedence = 0);
std::string show(const UnsupportedDeclaration& error, int precedence = 0);

ProblemParseError defaultError();
ProblemParseError errorFromMessage(std::string message);

using ParseResult = std::variant<TextProblem, ProblemParseError>;

/// The source may throw a `ProblemParseError` (the variant, not a bare alternative): the parse stops, and
/// that value is the result. Whatever else it throws escapes.
ParseResult fromCharStream(std::string sourceName, parser::CharSource source);
ParseResult fromString(std::string text);
/// Throws an `IOError` if the file opens but cannot be read or decoded.
ParseResult fromFile(const std::string& path);

/// These two print the error on standard output and throw an `IOError`.
TextProblem parseIO(std::string text);
TextProblem parseFileIO(const std::string& path);

/// As `fromCharStream`, but refuses to lose a part of the rewrite system: if a RULES, VAR or THEORY group
/// became comment text and no declaration with that keyword is well-formed, the result is that group's error.
ParseResult intactFromCharStream(std::string sourceName, parser::CharSource source);

}  // namespace rewriting::problem
