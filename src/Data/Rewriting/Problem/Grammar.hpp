// The grammar of problem files, for the entry points in Parse.hpp.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "Data/Rewriting/Problem/Type.hpp"
#include "Data/Rewriting/Term/Parse.hpp"

namespace rewriting::problem {

inline TextProblem defaultProblem() {
    return {};
}

/// A RULES, VAR or THEORY group that became comment text, and why it is no declaration.
struct MalformedGroup {
    Text keyword;
    parser::Misses failure;
};

/// What the declarations so far have given.
struct Declarations {
    TextProblem problem = defaultProblem();
    term::TermParser parseTerm = term::parseWST({});  ///< Made anew only when the variables change.
    std::set<std::string_view> wellFormed;            ///< By keyword.
    std::vector<MalformedGroup> malformed;            ///< The first of each keyword, in file order.
};

using Reading = parser::State<Declarations>;

parser::Parsed<TextProblem> problemFileParser(Reading& in);

}  // namespace rewriting::problem
