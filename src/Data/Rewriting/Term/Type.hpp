// First-order terms over any symbol type F and variable type V.
//
// A term is an immutable array of nodes in pre-order, shared by its copies and its subterms. So nothing
// recurses on a term's depth, not even its destructor, and copying it or taking a subterm costs O(1). The
// price is that `Fun` copies its arguments: to build a deep term in linear time, use a `Term::Builder`.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Support/Lists.hpp"
#include "Support/Order.hpp"
#include "Support/Show.hpp"
#include "Support/Text.hpp"

namespace rewriting {

using support::maximum;
using support::minimum;
using support::show;
using support::Text;

template <class V>
struct Variable {
    V name;
    bool operator==(const Variable&) const = default;
};

template <class F>
struct Symbol {
    F name;
    bool operator==(const Symbol&) const = default;
};

/// Room for this many nodes spares most terms a growing array.
inline constexpr std::size_t typicalTermSize = 40;

/// What stands at the top of a term.
template <class F, class V>
using Root = std::variant<Variable<V>, Symbol<F>>;

/// One subterm in a term's array. Its arguments follow it there, so a node makes sense only in its place
/// and cannot be copied: hold it by reference.
template <class F, class V>
struct TermNode {
    Root<F, V> root;
    std::uint32_t size;  ///< The number of nodes in the subterm, this one included.

    TermNode(Root<F, V>&& top, std::uint32_t nodeCount) : root(std::move(top)), size(nodeCount) {}
    TermNode(const TermNode&) = delete;
    TermNode(TermNode&&) = default;

    bool isVar() const { return root.index() == 0; }
    const V& variable() const { return std::get<0>(root).name; }
    const F& symbol() const { return std::get<1>(root).name; }

    const TermNode* firstArgument() const { return this + 1; }
    /// Just behind the subterm, which is where the next argument of its parent begins.
    const TermNode* end() const { return this + size; }

    std::size_t arity() const {
        std::size_t count = 0;
        for (const TermNode* next = firstArgument(); next != end(); next = next->end()) ++count;
        return count;
    }

    bool operator==(const TermNode&) const = default;

    std::weak_ordering compareRoot(const TermNode& other) const {
        if (isVar() != other.isVar()) return root.index() <=> other.root.index();
        return isVar() ? support::compare(variable(), other.variable())
                       : support::compare(symbol(), other.symbol());
    }
};

template <class F, class V>
class Term {
public:
    using Node = TermNode<F, V>;
    class Builder;

    static Term Var(V variable) {
        std::vector<Node> array;
        array.emplace_back(Variable<V>{std::move(variable)}, 1);
        return Term(std::move(array));
    }

    static Term Fun(F symbol, const std::vector<Term>& arguments) {
        Builder builder;
        builder.open(std::move(symbol));
        for (const Term& argument : arguments) builder.add(argument);
        builder.close();
        return std::move(builder).finish();
    }

    const Node& top() const { return *top_; }
    std::span<const Node> nodes() const { return {top_.get(), top_->size}; }

    /// The subterm that begins at one of `nodes()`.
    Term subterm(const Node& node) const { return Term(std::shared_ptr<const Node>(top_, &node)); }

    /// Empty for a variable. They share this term's array, so the cost is linear in their number.
    std::vector<Term> arguments() const {
        std::vector<Term> result;
        for (const Node* next = top_->firstArgument(); next != top_->end(); next = next->end()) {
            result.push_back(subterm(*next));
        }
        return result;
    }

    /// The term of the same shape that has `newRoot(node)` at each node.
    template <class G, class W, class NewRoot>
    Term<G, W> relabel(NewRoot newRoot) const {
        std::vector<TermNode<G, W>> result;
        result.reserve(top_->size);
        for (const Node& node : nodes()) result.push_back({newRoot(node), node.size});
        return Term<G, W>(std::move(result));
    }

    bool operator==(const Term& other) const { return std::ranges::equal(nodes(), other.nodes()); }

    /// Variables come before applications; those compare by symbol, then argument by argument.
    std::weak_ordering operator<=>(const Term& other) const {
        // Where each subterm that we are in ends, in this term and in the other. Fewer arguments end sooner.
        std::vector<std::pair<std::size_t, std::size_t>> ends;
        for (std::size_t i = 0;;) {
            const Node& mine = nodes()[i];
            const Node& theirs = other.nodes()[i];
            if (const auto order = mine.compareRoot(theirs); std::is_neq(order)) return order;
            ends.emplace_back(i + mine.size, i + theirs.size);
            for (++i; ends.back().first == i || ends.back().second == i; ends.pop_back()) {
                const auto order = ends.back().first <=> ends.back().second;
                if (std::is_neq(order) || ends.size() == 1) return order;
            }
        }
    }

private:
    template <class, class>
    friend class Term;

    explicit Term(std::shared_ptr<const Node> top) : top_(std::move(top)) {}

    explicit Term(std::vector<Node> nodes) {
        const auto array = std::make_shared<const std::vector<Node>>(std::move(nodes));
        top_ = {array, array->data()};
    }

    std::shared_ptr<const Node> top_;
};

/// Builds one term in the order in which it is written: f(x) is `open(f)`, `addVar(x)`, `close()`.
/// Calls that do not spell exactly one term make `close` or `finish` throw a `std::logic_error`.
template <class F, class V>
class Term<F, V>::Builder {
public:
    Builder() { nodes_.reserve(typicalTermSize); }

    void addVar(V variable) { nodes_.push_back({Variable<V>{std::move(variable)}, 1}); }
    void add(const Term& term) {
        for (const Node& node : term.nodes()) nodes_.push_back({node.root, node.size});
    }

    void open(F symbol) {
        nodes_.push_back({Symbol<F>{std::move(symbol)}, std::exchange(innermost_, count())});
    }
    void close() {
        if (innermost_ == none) throw std::logic_error("no application is open");
        innermost_ = std::exchange(nodes_[innermost_].size, count() - innermost_);
    }

    /// The term gets an array of exactly its size.
    Term finish() && {
        if (innermost_ != none) throw std::logic_error("an application is still open");
        if (nodes_.empty()) throw std::logic_error("no term was built");
        if (nodes_.front().size != count()) throw std::logic_error("more than one term was built");
        std::vector<Node> array;
        array.reserve(nodes_.size());
        for (Draft& node : std::exchange(nodes_, {})) array.emplace_back(std::move(node.root), node.size);
        return Term(std::move(array));
    }

private:
    /// A node that is not yet in its place. Until it is closed, its size holds the index of its parent.
    struct Draft {
        Root<F, V> root;
        std::uint32_t size;
    };

    static constexpr std::uint32_t none = UINT32_MAX;

    std::uint32_t count() const {
        if (nodes_.size() >= none) throw std::length_error("term too large");
        return static_cast<std::uint32_t>(nodes_.size());
    }

    std::vector<Draft> nodes_;
    std::uint32_t innermost_ = none;
};

namespace term {

/// Visits the nodes as they are written: `enter` before a node's arguments, `leave` after them.
template <class F, class V, class Enter, class Leave>
void walk(const Term<F, V>& term, Enter enter, Leave leave) {
    std::vector<const TermNode<F, V>*> path;
    path.reserve(typicalTermSize);
    for (const auto& node : term.nodes()) {
        enter(node);
        for (path.push_back(&node); !path.empty() && path.back()->end() == &node + 1; path.pop_back()) {
            leave(*path.back());
        }
    }
}

/// Bottom-up evaluation: `onVar(variable)` and `onFun(symbol, vector of the arguments' results)`.
template <class OnVar, class OnFun, class F, class V>
auto fold(OnVar onVar, OnFun onFun, const Term<F, V>& term) {
    using Result = support::ResultOf<OnVar, const V&>;
    std::vector<Result> results;
    results.reserve(typicalTermSize / 2);
    const auto evaluate = [&](const TermNode<F, V>& node) -> Result {
        if (node.isVar()) return onVar(node.variable());
        const std::size_t arity = node.arity();
        const auto last = std::make_move_iterator(results.end());
        std::vector<Result> arguments(last - static_cast<std::ptrdiff_t>(arity), last);
        for (std::size_t i = 0; i < arity; ++i) results.pop_back();
        return onFun(node.symbol(), std::move(arguments));
    };
    const auto enter = [](const auto&) {};
    walk(term, enter, [&](const auto& node) { results.push_back(evaluate(node)); });
    return Result(std::move(results.back()));
}

template <class OnSymbol, class OnVar, class F, class V>
auto map(OnSymbol&& onSymbol, OnVar&& onVar, const Term<F, V>& term) {
    using G = support::ResultOf<OnSymbol, const F&>;
    using W = support::ResultOf<OnVar, const V&>;
    return term.template relabel<G, W>([&](const auto& node) -> Root<G, W> {
        if (node.isVar()) return Variable<W>{onVar(node.variable())};
        return Symbol<G>{onSymbol(node.symbol())};
    });
}

}  // namespace term

template <class F, class V>
std::string show(const Term<F, V>& term, int precedence = 0) {
    std::string text;
    const char* separator = "";
    const auto enter = [&](const auto& node) {
        text += std::exchange(separator, "");
        text += node.isVar() ? support::showConstructor(0, "Var", node.variable())
                             : support::showConstructor(0, "Fun", node.symbol()) + " [";
    };
    const auto leave = [&](const auto& node) {
        if (!node.isVar()) text += ']';
        separator = ",";
    };
    term::walk(term, enter, leave);
    return support::parenthesiseIf(precedence >= support::argumentPrecedence, std::move(text));
}

}  // namespace rewriting
