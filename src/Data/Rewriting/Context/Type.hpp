// One-hole contexts: terms with exactly one place left open.
//
// A context is the list of the applications around its hole, innermost first. So nothing recurses on its
// depth, and wrapping a context that is moved in costs O(1).
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Data/Rewriting/Term/Type.hpp"

namespace rewriting {

struct HoleTag {
    std::strong_ordering operator<=>(const HoleTag&) const = default;
};

/// The empty context, over any types.
inline constexpr HoleTag Hole{};

inline std::string show(HoleTag /*hole*/, int /*precedence*/ = 0) {
    return "Hole";
}

template <class F, class V>
class Ctxt {
public:
    using Terms = std::vector<Term<F, V>>;

    /// `symbol(left..., the layers within, right...)`
    struct Layer {
        F symbol;
        Terms left;
        Terms right;
        bool operator==(const Layer&) const = default;
    };

    Ctxt(HoleTag /*hole*/) {}

    Ctxt(F symbol, Terms left, Ctxt inner, Terms right) : layers_(std::move(inner.layers_)) {
        layers_.push_back({std::move(symbol), std::move(left), std::move(right)});
    }

    /// From the hole outwards.
    const std::vector<Layer>& layers() const { return layers_; }

    bool operator==(const Ctxt&) const = default;

    /// In the order of the constructor's arguments: so inwards along the left, then outwards along the right.
    std::weak_ordering operator<=>(const Ctxt& other) const {
        const auto byLeft = [](const Layer& a, const Layer& b) {
            const auto order = support::compare(a.symbol, b.symbol);
            return std::is_neq(order) ? order : a.left <=> b.left;
        };
        const auto byRight = [](const Layer& a, const Layer& b) { return a.right <=> b.right; };
        const auto inwards = std::lexicographical_compare_three_way(
            layers_.rbegin(), layers_.rend(), other.layers_.rbegin(), other.layers_.rend(), byLeft);
        if (std::is_neq(inwards)) return inwards;
        return std::lexicographical_compare_three_way(layers_.begin(), layers_.end(), other.layers_.begin(),
                                                      other.layers_.end(), byRight);
    }

private:
    std::vector<Layer> layers_;
};

template <class F, class V>
std::string show(const Ctxt<F, V>& context, int precedence = 0) {
    const auto& layers = context.layers();
    const auto isEnclosed = [&](std::size_t i) {
        return i + 1 < layers.size() || precedence >= support::argumentPrecedence;
    };
    std::string text;
    for (std::size_t i = layers.size(); i-- > 0;) {
        if (isEnclosed(i)) text += '(';
        text += support::showConstructor(0, "Ctxt", layers[i].symbol, layers[i].left) + ' ';
    }
    text += show(Hole);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        text += ' ' + show(layers[i].right);
        if (isEnclosed(i)) text += ')';
    }
    return text;
}

}  // namespace rewriting
