/*
 * Reads a whole problem file into one record, a parenthesised group at a time. A keyword
 * declaration pairs a body parser, which only builds a value, with an update that puts the value
 * into `Declarations`, the state that travels with the input. Variables, theory, signature and
 * comment add up over several declarations, while for rules, strategy and start terms the last one
 * wins. Order matters, since VAR remakes the term parser with which later RULES and THEORY groups
 * are read.
 */
#include "Data/Rewriting/Problem/Grammar.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "Support/TextMap.hpp"

namespace rewriting::problem {
namespace {

using namespace parser;

using Names = std::vector<Text>;
using TextRule = Rule<Text, Text>;
using TextRulesPair = RulesPair<Text, Text>;
using TextTheory = Theory<Text, Text>;

// What a declaration does to the record.

template <class List>
void appendOptional(List items, std::optional<List>& field) {
    // An empty list still makes the field present: a THEORY group without entries gives an empty
    // theory, not an absent one.
    if (!field) field.emplace();
    field->insert(field->end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

/// The new names as they are, then those earlier ones that they lack, each once.
void mergeVariables(Names names, Declarations& record) {
    if (const Names& earlier = record.problem.variables; !earlier.empty()) {
        // With `x y` declared earlier and `y z` now, `seen` starts as {y, z}, so only `x` is
        // copied and the result is `y z x`.
        support::TextSet seen(names);
        std::ranges::copy_if(earlier, std::back_inserter(names),
                             [&](const auto& name) { return seen.insert(name); });
    }
    // The term parser is made first, because the next line empties `names`. Rules and equations
    // already in the record are not read again.
    record.parseTerm = term::parseWST(names);
    record.problem.variables = std::move(names);
}

void appendTheory(std::vector<TextTheory> entries, Declarations& record) {
    appendOptional(std::move(entries), record.problem.theory);
}

void appendSignature(Signature<Text> entries, Declarations& record) {
    appendOptional(std::move(entries), record.problem.signature);
}

void replaceRules(TextRulesPair rules, Declarations& record) {
    // The symbols are collected before the move below empties `rules`; both fields are replaced
    // together so that they describe the same block.
    record.problem.symbols = rules::funsDL(rules.strictRules, rules::funs(rules.weakRules));
    record.problem.rules = std::move(rules);
}

void setStrategy(Strategy strategy, Declarations& record) {
    record.problem.strategy = strategy;
}

void setStartTerms(StartTerms startTerms, Declarations& record) {
    record.problem.startTerms = startTerms;
}

void appendComment(std::string text, Declarations& record) {
    appendOptional(std::move(text), record.problem.comment);
}

// The bodies of the declarations.

constexpr auto declarationIdent = term::identWST;
constexpr auto arityNumber = decimalNumber;

// Looks the term parser up at each call, so that a VAR block takes effect for the terms after it.
Parsed<TextTerm> declaredTerm(Reading& in) {
    return in.user.parseTerm(in);
}

Parsed<Names> variableListBody(Reading& in) {
    return many(lex(declarationIdent))(in);
}

Parsed<TextRule> theoryEquation(Reading& in) {
    return sequence(make<TextRule>, followedBy(declaredTerm, lex(literal("=="))), declaredTerm)(in);
}

Parsed<TextTheory> equationsForm(Reading& in) {
    return sequence(make<Equations<Text, Text>>, then(lex(literal("EQUATIONS")), many(theoryEquation)))(in);
}

Parsed<TextTheory> propertyForm(Reading& in) {
    return sequence(make<SymbolProperty<Text>>, lex(declarationIdent), many(lex(declarationIdent)))(in);
}

Parsed<TextTheory> theoryEntry(Reading& in) {
    return par(choice(label("EQUATIONS block", attempt(equationsForm)), propertyForm))(in);
}

Parsed<std::vector<TextTheory>> theoryListBody(Reading& in) {
    return many(theoryEntry)(in);
}

Parsed<std::pair<Text, Arity>> signatureEntry(Reading& in) {
    return par(sequence(make<std::pair<Text, Arity>>, lex(declarationIdent), lex(arityNumber)))(in);
}

Parsed<Signature<Text>> signatureListBody(Reading& in) {
    return many(signatureEntry)(in);
}

Parsed<std::string_view> ruleArrow(Reading& in) {
    // The longer arrow has to come first: `->` would also match the start of `->=` and leave `=`
    // in front of the right side. `attempt` gives back the shared part when the arrow is a plain
    // `->`.
    return choice(attempt(literal("->=")), literal("->"))(in);
}

struct RuleItem {
    TextTerm lhs;
    std::string_view arrow;
    TextTerm rhs;
};

Parsed<TextRulesPair> ruleListBody(Reading& in) {
    auto items = many(sequence(make<RuleItem>, declaredTerm, lex(ruleArrow), declaredTerm))(in);
    if (!items) return std::nullopt;
    TextRulesPair rules;
    // Each list keeps file order, but the order between the two is lost: `a -> b`, `c ->= d`, `e
    // -> f` gives two strict rules, from a and e, and one weak rule, from c.
    for (auto& [lhs, arrow, rhs] : *items) {
        (arrow == "->" ? rules.strictRules : rules.weakRules).push_back({std::move(lhs), std::move(rhs)});
    }
    return rules;
}

auto word(std::string_view text, auto meaning) {
    return then(lex(literal(text)), succeed(meaning));
}

// `Strategy::Full` has no word here: `(STRATEGY FULL)` is no declaration and ends as comment text,
// which leaves the strategy as it was.
Parsed<Strategy> strategyValue(Reading& in) {
    return choice(word("INNERMOST", Strategy::Innermost), word("OUTERMOST", Strategy::Outermost))(in);
}

Parsed<StartTerms> startTermsValue(Reading& in) {
    return choice(word("CONSTRUCTOR-BASED", StartTerms::BasicTerms), word("FULL", StartTerms::AllTerms))(in);
}

// The file.

auto keywordDeclaration(std::string_view keyword, std::string_view name, auto body, auto update) {
    return updating(label(name, keywordGroup(keyword, body)), [=](auto value, Declarations& record) {
        update(std::move(value), record);
        // The set keeps a view, not a copy, so the characters of `keyword` must live as long as
        // the record, as string literals do.
        record.wellFormed.insert(keyword);
    });
}

void noteIfMalformed(const std::string& text, Misses failure, std::vector<MalformedGroup>& malformed) {
    Input words("", stringSource(text));
    const auto keyword = declarationIdent(words);
    // The whole identifier has to match, so RULESET is passed over. If none can be read, `keyword`
    // is empty and differs from all three names, so this return also guards the dereference below.
    if (keyword != "RULES" && keyword != "VAR" && keyword != "THEORY") return;
    if (std::ranges::count(malformed, keyword, &MalformedGroup::keyword) > 0) return;
    malformed.push_back({*keyword, std::move(failure)});
}

Parsed<Unit> catchAllGroup(Reading& in) {
    // All declarations have failed here, and one whose keyword was there got furthest: so this is its error.
    Misses failure = in.misses();
    auto text = label("comment", par(balancedText))(in);
    if (!text) return std::nullopt;
    noteIfMalformed(*text, std::move(failure), in.user.malformed);
    appendComment(std::move(*text), in.user);
    return Unit{};
}

// The catch-all comes last, since it takes any balanced group and would otherwise swallow the
// declarations.
Parsed<Unit> declarationChoice(Reading& in) {
    return choice(keywordDeclaration("VAR", "VAR block", variableListBody, mergeVariables),
                  keywordDeclaration("THEORY", "THEORY block", theoryListBody, appendTheory),
                  keywordDeclaration("SIG", "SIG block", signatureListBody, appendSignature),
                  keywordDeclaration("RULES", "RULES block", ruleListBody, replaceRules),
                  keywordDeclaration("STRATEGY", "STRATEGY block", strategyValue, setStrategy),
                  keywordDeclaration("STARTTERM", "STARTTERM block", startTermsValue, setStartTerms),
                  keywordDeclaration("COMMENT", "comment", balancedText, appendComment), catchAllGroup)(in);
}

}  // namespace

Parsed<TextProblem> problemFileParser(Reading& in) {
    if (!between(spaces, endOfInput, many1(declarationChoice))(in)) return std::nullopt;
    // Only the problem is moved out; `in.user` keeps `wellFormed` and `malformed` for the caller
    // to look at.
    return std::move(in.user.problem);
}

}  // namespace rewriting::problem
