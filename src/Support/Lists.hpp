// The few list operations that the rest is written in. A list handed over as an rvalue is taken apart, not
// copied.
#pragma once

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace support {

/// The value that a function gives for arguments of these types.
template <class Function, class... Arguments>
using ResultOf = std::decay_t<std::invoke_result_t<Function&, Arguments...>>;

template <class T, class Function>
auto mapList(const std::vector<T>& items, Function function) {
    std::vector<ResultOf<Function, const T&>> result;
    result.reserve(items.size());
    for (const T& item : items) result.push_back(function(item));
    return result;
}

/// Lets go of each item once it is mapped, so the old and the new ones are never all alive at once.
template <class T, class Function>
auto mapList(std::vector<T>&& items, Function function) {
    std::vector<ResultOf<Function, T>> result;
    result.reserve(items.size());
    for (auto&& item : items) result.push_back(function(T(std::move(item))));
    return result;
}

template <class T>
std::vector<T> append(std::vector<T> front, std::vector<T> back) {
    if (front.empty()) return back;
    std::move(back.begin(), back.end(), std::back_inserter(front));
    return front;
}

}  // namespace support
