/*
 * Reads terms in layers: parseIO unwraps the result of fromString, which runs the parser from
 * parseWST, whose symbols and variables are both read by identWST.
 */
#include "Data/Rewriting/Term/Parse.hpp"

#include "Support/Reader.hpp"

namespace rewriting::term {

parser::Parsed<Text> identWST(parser::Input& in) {
    // Built on the first call and then reused, so the table of allowed characters is not set up
    // again for every name.
    static const Identifier identifier = ident("(),", {});
    return identifier(in);
}

TermParser parseWST(const std::vector<Text>& variables) {
    return parse(parseFun(identWST), parseVar(identWST, variables));
}

std::variant<TextTerm, parser::ParseError> fromString(const std::vector<Text>& variables, std::string text) {
    return parser::run(parseWST(variables), parser::Input("", parser::stringSource(std::move(text))));
}

TextTerm parseIO(const std::vector<Text>& variables, std::string text) {
    auto result = fromString(variables, std::move(text));
    if (auto* term = std::get_if<TextTerm>(&result)) return std::move(*term);
    support::printMessage("parse error at " + show(std::get<parser::ParseError>(result)) + '\n');
    throw support::mzero();
}

}  // namespace rewriting::term
