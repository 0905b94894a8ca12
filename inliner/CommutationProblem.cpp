/*
 * Turns a parsed commutation file into the finished output document. `fromInput` takes the two
 * numbers from the input, loads a problem for each, and carries the comments along.
 * `prettyComProblem` then lays out a heading, the numbers, both problems and the comments. It
 * prints the names in the problems as it gets them, so any renaming has to happen between these
 * two steps.
 */
#include "CommutationProblem.hpp"

#include <cstdlib>
#include <utility>

#include "Data/Rewriting/Problem/Parse.hpp"
#include "Data/Rewriting/Problem/Pretty.hpp"
#include "Exit.hpp"

namespace commutation {
namespace {

using doc::Doc;
using rewriting::TextProblem;

TextProblem load(std::string directory, std::int64_t number) {
    // The directory `db` and the number 7 give `db/7.trs`; an empty directory leaves the path
    // relative to the working directory.
    if (!directory.empty() && !directory.ends_with('/')) directory += '/';
    const std::string path = directory + std::to_string(number) + ".trs";
    return support::valueOrReport(support::readFile(rewriting::problem::intactFromCharStream, path));
}

Doc oneLineBlock(const std::string& words) {
    return doc::parens(doc::text(words)) + doc::linebreak();
}

Doc withoutComment(TextProblem problem) {
    problem.comment.reset();
    return rewriting::prettyWST(doc::string, doc::string, problem);
}

}  // namespace

std::string show(const CommutationProblem& problem, int precedence) {
    return support::showRecord(precedence, "CommutationProblem",
                               {{"veskIds", problem.veskIds},
                                {"problem1", problem.problem1},
                                {"problem2", problem.problem2},
                                {"comments", problem.comments}});
}

CommutationProblem fromInput(const std::string& directory, CommutationInput input) {
    if (!input.veskIds) {
        support::printLastWords("No VESK-IDS in input\n");
        // `Exit` carries only a status, because the message is already out.
        throw Exit{EXIT_FAILURE};
    }
    const VeskIds ids = *input.veskIds;
    // The first problem is loaded before the second is touched, so if both are bad only the first
    // is reported.
    TextProblem first = load(directory, ids.first);
    TextProblem second = load(directory, ids.second);
    return {ids, std::move(first), std::move(second), std::move(input.comments)};
}

CommutationProblem fromInputFile(const std::string& directory, const std::string& path) {
    return fromInput(directory, parseFileIO(path));
}

Doc prettyComProblem(CommutationProblem problem) {
    const auto [first, second] = problem.veskIds;
    // The numbers are printed as a comment, such as `(COMMENT VESK 1 2)`.
    Doc result = oneLineBlock("PROBLEM COMMUTATION") +
                 oneLineBlock("COMMENT VESK " + std::to_string(first) + ' ' + std::to_string(second)) +
                 withoutComment(std::move(problem.problem1)) + withoutComment(std::move(problem.problem2));
    if (!problem.comments) return result;
    for (const std::string& comment : *problem.comments) {
        result = std::move(result) + rewriting::wstBlock("COMMENT", doc::text(comment));
    }
    return result;
}

}  // namespace commutation
