// Writes the inputs of one benchmark, the same on every run: `generate SHAPE SIZE` leaves pair.com, 1.trs and
// 2.trs in the working directory, and for the shape "random" the same terms as 1.json and 2.json.
#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>

namespace {

using std::string;
using std::to_string;

// The generator is static and has a fixed seed, so each result depends only on the calls that came
// before. One call more or less, or two in another order, changes all that is drawn later. The
// limit must not be zero.
std::size_t below(std::size_t limit) {
    static std::mt19937 random(2026);
    return random() % limit;
}

/// `before` + a number + `after`, for the numbers below `count` in scrambled order.
string numbered(std::size_t count, const string& before, const string& after) {
    // Because the stride is prime, `i * stride % count` reaches each number below `count` exactly
    // once, unless `count` is a multiple of the stride. For a count of 10 the order is 0, 3, 6, 9,
    // 2, 5, 8, 1, 4, 7.
    constexpr std::size_t stride = 611953;  // a prime
    string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.append(before).append(to_string(i * stride % count)).append(after);
    }
    return text;
}

string repeated(std::size_t count, const string& piece) {
    string text;
    while (count-- > 0) text += piece;
    return text;
}

struct Texts {
    string trs;
    string json;

    void add(const string& toTrs, const string& toJson) {
        trs += toTrs;
        json += toJson;
    }
};

/// Over 5 variables and 250 symbols. Every tenth symbol has another arity in the second problem.
void addRandomTerm(Texts& texts, int depth, bool second) {
    // Depth 0 always gives a variable, which ends the recursion; above that, about 21 terms in 100
    // do.
    if (depth == 0 || below(100) < 21) {
        const string variable = 'x' + to_string(below(5));
        return texts.add(variable, '"' + variable + '"');
    }
    const std::size_t symbol = below(250);
    // Symbol 10 gets the arity 2 in the first problem and 3 in the second, while symbol 12 gets 0
    // in both. So the two problems share names, some with clashing arities.
    const std::size_t arity = (symbol + (second && symbol % 10 == 0 ? 1 : 0)) % 4;
    const string name = 'f' + to_string(symbol);
    texts.add(name, "[\"" + name + '"');
    for (std::size_t i = 0; i < arity; ++i) {
        // In JSON the name is itself the first element, so a comma goes before the first argument
        // too: `f6(x0,x1)` beside `["f6","x0","x1"]`.
        texts.add(i == 0 ? "(" : ",", ",");
        addRandomTerm(texts, depth - 1, second);
    }
    texts.add(arity == 0 ? "" : ")", "]");
}

Texts randomProblem(std::size_t rules, bool second) {
    Texts texts{"(VAR x0 x1 x2 x3 x4)\n(RULES\n", "["};
    for (std::size_t i = 0; i < rules; ++i) {
        texts.add("  ", i == 0 ? "[" : ",[");
        addRandomTerm(texts, 4, second);
        texts.add(" -> ", ",");
        addRandomTerm(texts, 3, second);
        texts.add("\n", "]");
    }
    texts.add(")\n", "]\n");
    return texts;
}

/// Problems that grow in one direction only.
string shapedProblem(const string& shape, std::size_t n, bool second) {
    // The entries are functions, so only the text of the chosen shape is built. Some divide `n`:
    // with 100, "small-groups" has 10 rules and 100 notes.
    const std::map<string, std::function<string()>> shapes{
        {"term-depth",
         [&] { return "(VAR x)(RULES " + repeated(n, "s(") + 'x' + repeated(n, ")") + " -> x)"; }},
        {"comment-depth",
         [&] { return "(RULES a -> b)(COMMENT " + repeated(n, "(") + repeated(n, ")") + ')'; }},
        {"arguments", [&] { return "(VAR x)(RULES f(x" + repeated(n, ",g(a,x)") + ") -> x)"; }},
        {"variables", [&] { return "(VAR" + numbered(n, " x", "") + ")(RULES f(x0) -> x1)"; }},
        {"clashing-symbols",
         [&] { return "(RULES" + numbered(n, " f", second ? "(a) -> a" : " -> a") + ')'; }},
        {"theory-entries",
         [&] { return "(VAR x)(THEORY" + numbered(n / 2, "(AC f", ")(EQUATIONS g(x) == x)") + ')'; }},
        {"small-groups",
         [&] { return "(RULES" + repeated(n / 10, " f(a) -> a") + ')' + repeated(n, "(note)"); }},
        {"wide-rules",
         [&] {
             const string list =
                 repeated(8, "cons(pair(" + string(50, 'a') + ",b),") + "nil" + repeated(8, ")");
             return "(RULES" + numbered(n / 20, " go", "(a,b) -> " + list) + ')';
         }},
    };
    // An unknown shape makes `at` throw `std::out_of_range`.
    return shapes.at(shape)();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate SHAPE SIZE\n";
        return 1;
    }
    const string shape = argv[1];
    const std::size_t size = std::stoul(argv[2]);
    std::ofstream("pair.com") << "(PROBLEM COMMUTATION)\n(VESK 1 2)\n(COMMENT " << shape << ")\n";
    // The first random problem must be drawn before the second, as both take from the one
    // generator in `below`.
    for (const string number : {"1", "2"}) {
        const bool second = number == "2";
        const Texts texts =
            shape == "random" ? randomProblem(size, second) : Texts{shapedProblem(shape, size, second), ""};
        std::ofstream(number + ".trs") << texts.trs;
        if (shape == "random") std::ofstream(number + ".json") << texts.json;
    }
}
