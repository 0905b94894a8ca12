// A hash map from texts that only grows. The entries lie in one array and the hash table holds their numbers.
// With a million names, `std::unordered_map` spends most of a run waiting for its scattered nodes.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Support/Text.hpp"

namespace support {

template <class Value>
class TextMap {
public:
    /// Null if there is no entry. Like a reference from `[]`, it is valid until an entry is added.
    const Value* find(const Text& key) const {
        const std::size_t number = slots_[slotOf(key)];
        return number == 0 ? nullptr : &entries_[number - 1].second;
    }

    bool contains(const Text& key) const { return find(key) != nullptr; }

    /// Adds an entry with the default value if there is none.
    Value& operator[](const Text& key) {
        if (2 * entries_.size() >= slots_.size()) grow();
        std::size_t& number = slots_[slotOf(key)];
        if (number == 0) {
            entries_.emplace_back(key, Value{});
            number = entries_.size();
        }
        return entries_[number - 1].second;
    }

    const std::vector<std::pair<Text, Value>>& entries() const { return entries_; }

private:
    /// The slot that has the key, or the free one where it belongs.
    std::size_t slotOf(const Text& key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = key.hash() & mask;
        while (slots_[slot] != 0 && entries_[slots_[slot] - 1].first != key) slot = (slot + 1) & mask;
        return slot;
    }

    void grow() {
        slots_.assign(4 * slots_.size(), 0);
        for (std::size_t i = 0; i < entries_.size(); ++i) slots_[slotOf(entries_[i].first)] = i + 1;
    }

    std::vector<std::pair<Text, Value>> entries_;
    /// Entry numbers from 1, or 0. The size is a power of two, and at least half are free.
    std::vector<std::size_t> slots_ = std::vector<std::size_t>(16);
};

class TextSet {
public:
    TextSet() = default;
    explicit TextSet(const std::vector<Text>& texts) {
        for (const Text& text : texts) insert(text);
    }

    bool contains(const Text& text) const {
        const bool* member = members_.find(text);
        return member != nullptr && *member;
    }

    /// Returns whether the text is new.
    bool insert(const Text& text) { return !std::exchange(members_[text], true); }

    void erase(const Text& text) {
        if (contains(text)) members_[text] = false;
    }

private:
    TextMap<bool> members_;
};

}  // namespace support
