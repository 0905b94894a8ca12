/*
 * Turns the command line into `Settings`. The table `flags` drives the option lists for
 * `getopt_long`, the help text, the complaints and the storing of values, so these cannot drift
 * apart. `getSettings` goes through the arguments, gathers files apart from options, and only then
 * answers a request for help or checks that there is exactly one file. It relies on the global
 * `optind`, so a second call would start where the first ended.
 */
#include "Settings.hpp"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Exit.hpp"
#include "Support/File.hpp"
#include "Support/Show.hpp"

namespace commutation {
namespace {

constexpr const char* summary = "Inlines VESK problems in commutation problems.";
constexpr const char* positional = "COMMUTATION-FILE";

struct Flag {
    char letter;
    const char* name;
    const char* valueName;  ///< Null, like `store`, for the help flag.
    const char* help;
    void (*store)(Settings&, const char* value);
};

constexpr std::array flags{
    Flag{'d', "database", "DIR", "Directory of VESK problems (default = ./)",
         [](Settings& settings, const char* value) { settings.database = value; }},
    Flag{'o', "output", "FILE", "Output file (default output to stdout)",
         [](Settings& settings, const char* value) { settings.output = value; }},
    Flag{'h', "help", nullptr, "Show this help and exit", nullptr},
};

const Flag* findFlag(int letter) {
    const auto* flag = std::ranges::find(flags, letter, &Flag::letter);
    return flag == flags.end() ? nullptr : flag;
}

std::string helpText(const std::string& program) {
    constexpr std::size_t helpColumn = 22;
    std::string text =
        std::string(summary) + "\n\nUsage: " + program + " [OPTIONS] " + positional + "\n\nOptions:\n";
    for (const Flag& flag : flags) {
        std::string usage = std::string("  -") + flag.letter + ", --" + flag.name;
        if (flag.valueName != nullptr) usage.append("=").append(flag.valueName);
        // Pads to 22 characters, yet leaves at least two spaces: `-d, --database=DIR` with its
        // indent has 20 and just fits, and a longer one would push its help to the right.
        usage.resize(std::max(helpColumn, usage.size() + 2), ' ');
        text += usage + flag.help + '\n';
    }
    return text;
}

/// What `getopt_long` has just refused, given what it returned and the argument that it was reading.
std::string complaint(int code, const std::string& argument) {
    // `optopt` names a known flag if its value was missing or unwanted: `-d` alone gives ':',
    // while `--help=1` gives '?'. For an unknown option no flag is found.
    if (const Flag* flag = findFlag(optopt)) {
        return std::string("option --") + flag->name + (code == ':' ? " needs a value" : " takes no value");
    }
    return "unknown option " + argument;
}

}  // namespace

std::string show(const Settings& settings, int precedence) {
    return support::showRecord(precedence, "Settings",
                               {{"problemFile", settings.problemFile},
                                {"database", settings.database},
                                {"output", settings.output}});
}

const char* programName(int argc, char** argv) {
    const std::string_view path = argc > 0 ? argv[0] : "";
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays;
    // `/usr/bin/tool` gives `tool`. The result points into `argv[0]`, not into a copy.
    return path.data() + (path.rfind('/') + 1);
}

Settings getSettings(int argc, char** argv) {
    const std::string program(programName(argc, argv));
    const auto usageError = [&](const std::string& what) {
        return std::invalid_argument(what + "\nTry '" + program + " --help' for more information.");
    };

    // "-" hands over the files in their place, whatever POSIXLY_CORRECT says; ":" leaves the messages to us.
    constexpr int fileCode = 1;
    std::string letters = "-:";
    std::vector<option> options;
    // For the present flags `letters` becomes `-:d:o:h`. A long option returns the same letter as
    // its short form, so one lookup serves both.
    for (const Flag& flag : flags) {
        const bool takesValue = flag.valueName != nullptr;
        letters.append(1, flag.letter).append(takesValue ? ":" : "");
        options.push_back({flag.name, takesValue ? required_argument : no_argument, nullptr, flag.letter});
    }
    // `getopt_long` finds the end of the list by an entry of zeros.
    options.push_back({});

    Settings settings;
    std::vector<std::string> files;
    bool wantsHelp = false;
    while (optind < argc) {
        // Kept for the complaint before the call, which may move `optind` on.
        const char* argument = argv[optind];
        const int code = getopt_long(argc, argv, letters.c_str(), options.data(), nullptr);
        // At `--` the options end, and the loop below takes the rest as files.
        if (code == -1) break;
        if (code == fileCode) {
            files.emplace_back(optarg);
        } else if (const Flag* flag = findFlag(code); flag == nullptr) {
            throw usageError(complaint(code, argument));
        } else if (flag->store != nullptr) {
            flag->store(settings, optarg);
        } else {
            // Help waits until the options are read, so a bad option still wins over it, while
            // missing or extra files do not.
            wantsHelp = true;
        }
    }
    for (int i = optind; i < argc; ++i) files.emplace_back(argv[i]);

    if (wantsHelp) {
        support::printLastWords(helpText(program));
        throw Exit{EXIT_SUCCESS};
    }
    if (files.empty()) throw usageError(std::string("missing ") + positional);
    if (files.size() > 1) throw usageError("unexpected argument " + files[1]);
    settings.problemFile = files.front();
    return settings;
}

}  // namespace commutation
