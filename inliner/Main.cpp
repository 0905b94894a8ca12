/*
 * Runs the whole tool. Once the settings are read, `run` parses the commutation file, loads both
 * problems, renames the second against the first and writes the result, each step feeding the
 * next. Errors travel as exceptions up to `main`, which turns them into an exit status and, where
 * nothing has been said yet, a message.
 */
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "CommutationProblem.hpp"
#include "Exit.hpp"
#include "RenameProblem.hpp"
#include "Settings.hpp"
#include "Support/File.hpp"
#include "Support/IOError.hpp"

namespace {

using namespace commutation;
using support::IOError;
using support::OutputFile;

void write(const doc::Doc& document, const std::optional<std::string>& path) {
    try {
        OutputFile output = path ? OutputFile(*path) : OutputFile::standardOutput();
        doc::render(document, outputPage, [&](std::string_view piece) { output.write(piece); });
        output.write("\n");
        // Closing inside the `try` lets an `IOError` from it be handled like one from writing.
        output.close();
    } catch (const IOError& error) {
        // Whoever reads standard output may stop early, as `head` does.
        if (path || error.errorNumber != EPIPE) throw;
    }
}

void run(const Settings& settings) {
    CommutationInput input = parseFileIO(settings.problemFile);
    CommutationProblem problem = fromInput(settings.database, std::move(input));
    problem.problem2 = renameProblem(problem.problem1, std::move(problem.problem2));
    write(prettyComProblem(std::move(problem)), settings.output);
}

// A global, since a new-handler is a plain function pointer and its lambda can capture nothing. It
// must be set before that handler is installed.
const char* program = "";

int fail(const char* message) {
    std::fprintf(stderr, "%s: %s\n", program, message);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");
    // A write that fails should say so, not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    program = programName(argc, argv);
    // Not by exception, which needs memory itself.
    std::set_new_handler([] { std::_Exit(fail("out of memory")); });
    try {
        run(getSettings(argc, argv));
        return EXIT_SUCCESS;
    } catch (const Exit& exit) {
        // `Exit` is no `std::exception`, so it needs a handler of its own.
        return exit.status;
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
