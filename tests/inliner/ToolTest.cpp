// Runs the real executable through the shell.
#include <sys/wait.h>

#include "Fixtures.hpp"

namespace rewriting {
namespace {

/// Exit status, standard output and standard error.
using Outcome = std::tuple<int, std::string, std::string>;

// Ends without a newline, so a test can append a block to it directly, as in the "c" fixture;
// inlined() adds the line break itself.
const std::string header = "(PROBLEM COMMUTATION)";

// Builds the whole expected output for the fixture problems. Only the second rule varies; the
// first block stays that of 1.trs, whose COMMENT is not carried over. The text ends in two
// newlines.
std::string inlined(const std::string& secondRule) {
    return header +
           "\n(COMMENT VESK 1 2)\n(VAR\n    x\n)\n(RULES\n    f(x) -> x\n)\n(VAR\n    \n)\n(RULES\n    " +
           secondRule + "\n)\n\n";
}

// The default is what 2.trs gives: f and x already occur in 1.trs, so both get a prime, and x,
// undeclared there, prints as the constant x'(). Unused names such as é or a stay unprimed.
Outcome success(const std::string& output = inlined("f'() -> x'()")) {
    return {0, output, ""};
}

Outcome failure(const std::string& message) {
    return {1, "", "vesk-inline: " + message + '\n'};
}

// Input errors go to standard output, while standard error gets only a fixed line. With standard
// output gone, the result therefore equals failure("user error (mzero)").
Outcome report(const std::string& error) {
    return {1, "following error occured:\n" + error + '\n', "vesk-inline: user error (mzero)\n"};
}

Outcome missing(const std::string& path) {
    return report("FileReadError " + path + ": openFile: does not exist (No such file or directory)");
}

Outcome undecodable(const std::string& path) {
    return failure(path + ": read: invalid argument (invalid byte sequence)");
}

class Tool : public InDirectory {
protected:
    void SetUp() override {
        InDirectory::SetUp();
        put("c", header + "(VESK 1 2)");
        put("1.trs", "(VAR x)(RULES f(x) -> x)(COMMENT dropped)");
        put("2.trs", "(RULES f -> x)");
    }

    // The parentheses confine cd, ulimit and exec to a subshell. The redirections are opened
    // before the command runs, so a cd inside it does not move the two files read back here.
    static Outcome run(const std::string& command) {
        const std::string line =
            "export LC_ALL=C.UTF-8 PATH='" TOOL_DIRECTORY "':\"$PATH\"; (" + command + ") >stdout 2>stderr";
        // The returned value is a wait status, not an exit code: exit 1 typically arrives as 256,
        // hence WEXITSTATUS.
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), get("stdout"), get("stderr")};
    }
};

TEST_F(Tool, InlinesTheExample) {
    EXPECT_EQ(run("cd '" EXAMPLES_DIRECTORY "' && vesk-inline -d problems pair.com"),
              success(get(EXAMPLES_DIRECTORY "/pair.out")));
}

TEST_F(Tool, WritesCommentsRawAndLast) {
    put("c", header + "(first\n second )(VESK 1 2)(COMMENT)");
    std::string expected = inlined("f'() -> x'()");
    // Inserts between the two final newlines, so the comments follow the last rules and the blank
    // line still ends the output.
    expected.insert(expected.size() - 1, "(COMMENT\n    first\n second \n)\n(COMMENT\n    \n)\n");
    EXPECT_EQ(run("vesk-inline c"), success(expected));
}

TEST_F(Tool, TakesFlagsInEveryUsualForm) {
    ASSERT_EQ(run("mkdir db && mv *.trs db && cp c ./-c"), success(""));
    // The directory "no" does not exist, so the fourth case passes only if the last option wins.
    // The fifth needs "--" to read the file named -c.
    for (const std::string arguments :
         {"-d db c", "c -ddb", "--database db/ c", "c -d no --database=db", "-d db -- -c"}) {
        // POSIXLY_CORRECT makes GNU getopt stop at the first operand; options after the file must
        // work even so.
        EXPECT_EQ(run("POSIXLY_CORRECT=1 vesk-inline " + arguments), success()) << arguments;
    }
}

TEST_F(Tool, HelpsAndRefusesWithoutTouchingFiles) {
    const Outcome help = success(
        "Inlines VESK problems in commutation problems.\n\n"
        "Usage: vesk-inline [OPTIONS] COMMUTATION-FILE\n\n"
        "Options:\n"
        "  -d, --database=DIR  Directory of VESK problems (default = ./)\n"
        "  -o, --output=FILE   Output file (default output to stdout)\n"
        "  -h, --help          Show this help and exit\n");
    EXPECT_EQ(run("vesk-inline -h"), help);
    EXPECT_EQ(run("'" TOOL_DIRECTORY "/vesk-inline' c -o out --help"), help);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "missing COMMUTATION-FILE"},
        {"c d", "unexpected argument d"},
        {"c -é", "unknown option -é"},
        {"--version c", "unknown option --version"},
        {"c -d", "option --database needs a value"},
        {"--help=1", "option --help takes no value"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(run("vesk-inline -o out " + arguments),
                  failure(message + "\nTry 'vesk-inline --help' for more information."));
    }
    EXPECT_FALSE(std::filesystem::exists("out"));
}

TEST_F(Tool, ReportsTheFirstInputThatFailsAndLeavesTheOutputAlone) {
    put("out", "old");
    // The first number is 2^64 + 1, which would wrap to 1 in 64 bits and wrongly select 1.trs.
    put("none", header + "(VESK 18446744073709551617 2)");
    EXPECT_EQ(run("vesk-inline -o out none"), Outcome(1, "No VESK-IDS in input\n", ""));
    EXPECT_EQ(run("vesk-inline -o out 'a\xFF \"b'"), missing("a\xFF \"b"));
    EXPECT_EQ(run("vesk-inline -o out c -d db//"), missing("db//1.trs"));
    // An empty directory adds no "./" to the path. The removed 2.trs stays missing for the runs
    // below, so the parse error in 1.trs must be reported ahead of it.
    EXPECT_EQ(run("rm 2.trs; vesk-inline -o out c -d ''"), missing("2.trs"));
    put("1.trs", "(RULES a->b)");
    // Without spaces a->b reads as one name up to column 11, so the parenthesis in column 12 comes
    // where an arrow is due.
    EXPECT_EQ(run("vesk-inline -o out c"), report("SomeParseError \"<file ./1.trs>\" (line 1, column "
                                                  "12):\nunexpected \")\"\nexpecting RULES block"));
    EXPECT_EQ(get("out"), "old");
}

TEST_F(Tool, MayOverwriteAnInput) {
    EXPECT_EQ(run("vesk-inline c --output 2.trs"), success(""));
    EXPECT_EQ(success(get("2.trs")), success());
}

TEST_F(Tool, ReadsNoFurtherThanItMust) {
    // yes never ends by itself, so this returns only if the tool stops reading after the problem.
    // Closing its standard error hides its complaint about the broken pipe.
    EXPECT_EQ(run("{ cat c; yes 2>&-; } | vesk-inline /dev/stdin"), success());
    EXPECT_EQ(run("vesk-inline /dev/zero"),
              report("SomeParseError \"<file /dev/zero>\" (line 1, column 1):\nunexpected "
                     "\"\\NUL\"\nexpecting white space or Problem block"));
    // The x ends parsing before the bad byte is reached; without it, that byte is the next
    // character needed and the run fails.
    put("c", header + "(VESK 1 2)x\xFF");
    EXPECT_EQ(run("vesk-inline c"), success());
    put("c", header + "(VESK 1 2)\xFF");
    EXPECT_EQ(run("vesk-inline c"), undecodable("c"));
}

TEST_F(Tool, ReadsAndWritesInTheEncodingOfTheLocale) {
    put("2.trs", "(RULES é\u00A0-> é)");
    EXPECT_EQ(run("vesk-inline c"), success(inlined("é() -> é()")));
    EXPECT_EQ(run("LC_ALL=C vesk-inline c"), undecodable("./2.trs"));

    ASSERT_EQ(run("localedef -i C -f ISO-8859-1 ./latin1 && localedef -i C -f EUC-JP ./eucjp"), success(""));
    const std::string name(9000, '\xE9');
    put("2.trs", "(RULES " + name + "\xA0-> a)");
    EXPECT_EQ(run("LOCPATH=$PWD LC_ALL=latin1 vesk-inline c"), success(inlined(name + "() ->\n      a()")));
    // Two bytes each from an odd offset on, so that a read ends within one.
    const std::string kana = repeated(3000, "\xA4\xA2");
    // "(RULES " takes 7 bytes, so characters start at odd offsets: a read ending at 4096 splits
    // the one at 4095.
    put("2.trs", "(RULES " + kana + " -> a)");
    EXPECT_EQ(run("LOCPATH=$PWD LC_ALL=eucjp vesk-inline c"), success(inlined(kana + "() ->\n      a()")));
    EXPECT_EQ(run("printf '\\244' >>2.trs; LOCPATH=$PWD LC_ALL=eucjp vesk-inline c"), undecodable("./2.trs"));
}

TEST_F(Tool, ConvertsACodeOfTwoCharactersWhereverItFalls) {
    ASSERT_EQ(run("localedef -i C -f EUC-JISX0213 ./jis"), success(""));
    // U+304B U+309A, six bytes of UTF-8: with one of these paddings, any buffer ends between the two.
    for (std::size_t padding = 1; padding <= 6; ++padding) {
        const std::string name = repeated(padding, "a") + repeated(3000, "\xA4\xF7");
        put("2.trs", "(RULES " + name + " -> a)");
        EXPECT_TRUE(run("LOCPATH=$PWD LC_ALL=jis vesk-inline c") ==
                    success(inlined(name + "() ->\n      a()")))
            << padding;
    }
}

TEST_F(Tool, FailsWhenItCannotWrite) {
    const std::string full = ": write: resource exhausted (No space left on device)";
    // For "absent" the error report itself cannot be written, and the write failure replaces the
    // usual standard error line.
    for (const std::string arguments : {"c", "--help", "absent"}) {
        EXPECT_EQ(run("vesk-inline >/dev/full " + arguments), failure("<stdout>" + full)) << arguments;
    }
    EXPECT_EQ(run("vesk-inline c >&-"), failure("<stdout>: write: invalid argument (Bad file descriptor)"));
    EXPECT_EQ(run("vesk-inline c -o /dev/full"), failure("/dev/full" + full));
    EXPECT_EQ(run("vesk-inline c -o ."), failure(".: openFile: inappropriate type (Is a directory)"));
    put("2.trs", "(RULES" + repeated(1000, " a -> b") + ')');
    // Exceeding the limit raises SIGXFSZ, which kills by default, so the message can appear only
    // if the tool survives the signal.
    EXPECT_EQ(run("ulimit -f 1; vesk-inline c -o out"),
              failure("out: write: permission denied (File too large)"));
}

TEST_F(Tool, KeepsItsStatusWhenStandardOutputIsAClosedPipe) {
    // Opening the pipe for reading and writing does not block and lets the write end open. Closing
    // descriptor 3 then leaves no reader, so any write fails.
    const std::string closed = "rm -f pipe; mkfifo pipe; exec 3<>pipe >pipe 3<&-; vesk-inline ";
    put("none", header + "()");
    EXPECT_EQ(run(closed + "c"), success(""));
    EXPECT_EQ(run(closed + "--help"), success(""));
    EXPECT_EQ(run(closed + "absent"), failure("user error (mzero)"));
    EXPECT_EQ(run(closed + "none"), Outcome(1, "", ""));
    // About 700 kB of rules, well beyond a default Linux pipe buffer, so the write cannot finish
    // before the reader exits. The pipe itself is left over from the runs above.
    put("2.trs", "(RULES" + repeated(100'000, " a -> b") + ')');
    EXPECT_EQ(run("true <pipe & vesk-inline c -o pipe"),
              failure("pipe: write: resource vanished (Broken pipe)"));
}

#ifndef __SANITIZE_ADDRESS__  // The sanitizer cannot start with so little address space.
TEST_F(Tool, SaysWhenMemoryRunsOut) {
    put("2.trs", "(RULES " + deep("a") + " -> a)");
    // Every limit must stay below what this input needs; a tool that managed within 200000 kB
    // would fail the last case.
    for (const std::string kilobytes : {"20000", "100000", "200000"}) {
        EXPECT_EQ(run("ulimit -v " + kilobytes + "; vesk-inline c >/dev/null"), failure("out of memory"))
            << kilobytes;
    }
}
#endif

TEST_F(Tool, TakesAMillionLevels) {
    // The nesting is repeated inside the comment, which must be skipped to its matching end
    // although nothing of it is printed.
    put("2.trs", "(RULES " + deep("x") + " -> a)(COMMENT " + deep("") + ')');
    EXPECT_TRUE(run("vesk-inline c") == success(inlined(deep("x'()") + " ->\n      a()")));
}

}  // namespace
}  // namespace rewriting
