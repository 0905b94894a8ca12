// What a failed parse yields, and its text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace parser {

struct ParseError {
    std::string sourceName;
    std::size_t line = 1;
    std::size_t column = 1;
    std::vector<std::string> found =
        {};  ///< What the failed tests met; an empty item is the end of the input.
    std::vector<std::string> raised = {};  ///< What was called unexpected outright. It hides `found`.
    std::vector<std::string> expected = {};
    std::vector<std::string> messages = {};
};

/// Several lines, the last without a newline:
///
///     "name" (line 1, column 4):
///     unexpected end of input
///     expecting white space, "," or ")"
std::string show(const ParseError& error, int precedence = 0);

}  // namespace parser
