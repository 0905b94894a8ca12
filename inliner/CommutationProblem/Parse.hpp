// Reads commutation files: `(PROBLEM COMMUTATION)`, then `(VESK 1 2)` and comments in any order. Any other
// group is a comment too, and what follows the last group is not read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Support/Reader.hpp"

namespace commutation {

using VeskIds = std::pair<std::int64_t, std::int64_t>;
using Comments = std::optional<std::vector<std::string>>;

struct CommutationInput {
    std::optional<VeskIds> veskIds;
    Comments comments;
};

std::string show(const CommutationInput& input, int precedence = 0);

using support::FileReadError;
using support::SomeParseError;
using support::UnknownParseError;

using ProblemParseError = std::variant<UnknownParseError, FileReadError, SomeParseError>;
using ParseResult = std::variant<CommutationInput, ProblemParseError>;

ParseResult fromCharStream(std::string sourceName, parser::CharSource source);
ParseResult fromString(std::string text);
/// Throws an `IOError` if the file opens but cannot be read or decoded.
ParseResult fromFile(const std::string& path);

/// These two print the error on standard output and throw an `IOError`.
CommutationInput parseIO(std::string text);
CommutationInput parseFileIO(const std::string& path);

}  // namespace commutation
