// Comparisons that ask nothing of a type but `<`.
#pragma once

#include <compare>

namespace support {

template <class T>
std::weak_ordering compare(const T& a, const T& b) {
    if (a < b) return std::weak_ordering::less;
    return b < a ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

template <class T>
T minimum(const T& a, const T& b) {
    return b < a ? b : a;
}

/// Unlike `std::max` it takes `b` on a tie, so that `minimum` and `maximum` together give both arguments.
template <class T>
T maximum(const T& a, const T& b) {
    return b < a ? a : b;
}

}  // namespace support
