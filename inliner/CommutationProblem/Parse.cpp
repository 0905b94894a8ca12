/*
 * Parses a commutation file into its two numbers and its comments. The blocks hand their values to
 * `setVeskIds` or `addComment`, which change the one `CommutationInput` that travels in the parser
 * state, and `commutationInputParser` moves it out at the end. `fromString` and `fromFile` return
 * an error as a value; `parseIO` and `parseFileIO` wrap them for callers that want it reported.
 */
#include "CommutationProblem/Parse.hpp"

#include "Support/Parser/Tokens.hpp"

namespace commutation {
namespace {

using namespace parser;

using Reading = State<CommutationInput>;

CommutationInput emptyCommutationInput() {
    return {};
}

// A later `VESK` block replaces the numbers of an earlier one.
void setVeskIds(VeskIds ids, CommutationInput& input) {
    input.veskIds = ids;
}

void addComment(std::string text, CommutationInput& input) {
    // Without any comment the optional stays empty, rather than holding an empty list.
    if (!input.comments) input.comments.emplace();
    input.comments->push_back(std::move(text));
}

constexpr auto commentText = balancedText;

auto block(std::string_view keyword, auto body, auto update) {
    return updating(keywordGroup(keyword, body), update);
}

Parsed<std::string_view> problemBlock(Reading& in) {
    return label("Problem block", keywordGroup("PROBLEM", lex(literal("COMMUTATION"))))(in);
}

Parsed<VeskIds> veskIdsBody(Reading& in) {
    return label("VESK block", sequence(make<VeskIds>, lex(decimalNumber), lex(decimalNumber)))(in);
}

Parsed<Unit> commentGroup(Reading& in) {
    return updating(par(commentText), addComment)(in);
}

// The order matters: `commentGroup` is not tied to a keyword, so tried first it would take `(VESK
// 1 2)` for a comment.
Parsed<Unit> commutationDeclaration(Reading& in) {
    return choice(block("VESK", veskIdsBody, setVeskIds), block("COMMENT", commentText, addComment),
                  commentGroup)(in);
}

Parsed<CommutationInput> commutationInputParser(Reading& in) {
    // The first part that fails ends the parse, and at least one group must follow the problem
    // block. A missing `VESK` block is no error here: `veskIds` then stays empty.
    if (!spaces(in) || !problemBlock(in) || !many1(commutationDeclaration)(in)) return std::nullopt;
    return std::move(in.user);
}

}  // namespace

std::string show(const CommutationInput& input, int precedence) {
    return support::showRecord(precedence, "CommutationInput",
                               {{"veskIds", input.veskIds}, {"comments", input.comments}});
}

ParseResult fromCharStream(std::string sourceName, CharSource source) {
    Reading in{{std::move(sourceName), std::move(source)}, emptyCommutationInput()};
    if (auto input = commutationInputParser(in)) return std::move(*input);
    return SomeParseError{in.error()};
}

ParseResult fromString(std::string text) {
    return support::readString(fromCharStream, std::move(text));
}

ParseResult fromFile(const std::string& path) {
    return support::readFile(fromCharStream, path);
}

CommutationInput parseIO(std::string text) {
    return support::valueOrReport(fromString(std::move(text)));
}

CommutationInput parseFileIO(const std::string& path) {
    return support::valueOrReport(fromFile(path));
}

}  // namespace commutation
