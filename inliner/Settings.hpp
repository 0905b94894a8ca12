// The command line.
#pragma once

#include <optional>
#include <string>

namespace commutation {

struct Settings {
    std::string problemFile;
    std::string database = ".";
    std::optional<std::string> output;
};

std::string show(const Settings& settings, int precedence = 0);

/// Answers `--help` and throws an `Exit`, or throws a `std::invalid_argument` that says what is wrong.
Settings getSettings(int argc, char** argv);

/// The name under which the process was started, without its directory.
const char* programName(int argc, char** argv);

}  // namespace commutation
