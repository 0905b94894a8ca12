// A commutation problem with both of its rewrite systems loaded, and its document: the tool's output.
#pragma once

#include <string>

#include "CommutationProblem/Parse.hpp"
#include "Data/Rewriting/Problem/Type.hpp"
#include "Support/Doc/Doc.hpp"
#include "Support/Doc/Render.hpp"

namespace commutation {

struct CommutationProblem {
    VeskIds veskIds;
    rewriting::TextProblem problem1;
    rewriting::TextProblem problem2;
    Comments comments;
};

std::string show(const CommutationProblem& problem, int precedence = 0);

/// Loads `<number>.trs` from the directory, for the first number and then for the second. Where that fails it
/// says why on standard output, and throws an `IOError` or, if the input names no problems, an `Exit`.
CommutationProblem fromInput(const std::string& directory, CommutationInput input);
CommutationProblem fromInputFile(const std::string& directory, const std::string& path);

/// Both problems without their own comments, then the comments of the commutation file.
doc::Doc prettyComProblem(CommutationProblem problem);

inline constexpr doc::Page outputPage{.width = 400, .ribbonFraction = 1.0};

}  // namespace commutation
