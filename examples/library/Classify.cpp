/*
 * Reads one rewrite system from standard input, says whether its rules are left-linear, and prints
 * it for a width of 80; a standard exception becomes a message and the exit status 1.
 */
#include <clocale>
#include <exception>
#include <iostream>

#include "Data/Rewriting/Problem/Parse.hpp"
#include "Data/Rewriting/Problem/Pretty.hpp"
#include "Support/Doc/Render.hpp"

int main() try {
    using namespace rewriting;
    std::setlocale(LC_CTYPE, "");
    const TextProblem system = problem::parseFileIO("/dev/stdin");
    const bool leftLinear = rules::isLeftLinear(problem::allRules(system.rules));
    std::cout << (leftLinear ? "left-linear\n" : "not left-linear\n");
    std::cout << doc::render(prettyWST(system), {.width = 80});
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
