// A character string in UTF-8 that never changes: the type of names, and of a document's words.
//
// A large input is millions of names of a few bytes each, and most of a run goes into copying them and into
// the memory that they fill. A `Text` is half the size of a `std::string`, and a short one is copied as a
// whole without a look at its length. Only a long one allocates.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace support {

class Text {
public:
    /// The most bytes that are held in place.
    static constexpr std::size_t shortSize = 15;

    Text() = default;
    Text(const char* characters) : Text(std::string_view(characters)) {}
    Text(const std::string& characters) : Text(std::string_view(characters)) {}

    Text(std::string_view characters) {
        if (characters.size() > shortSize) {
            own(new std::string(characters));
        } else {
            characters.copy(value_.bytes.data(), characters.size());
            value_.size = static_cast<unsigned char>(characters.size());
        }
    }

    Text(const Text& other) : value_(other.value_) {
        if (isLong()) own(new std::string(*owned()));
    }
    Text(Text&& other) noexcept : value_(std::exchange(other.value_, {})) {}
    Text& operator=(Text other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }
    ~Text() {
        if (isLong()) delete owned();
    }

    std::string_view view() const {
        return isLong() ? *owned() : std::string_view(value_.bytes.data(), value_.size);
    }
    operator std::string_view() const { return view(); }

    std::size_t size() const { return view().size(); }

    friend Text operator+(Text front, const Text& back) {
        if (front.size() + back.size() > shortSize) return std::string(front).append(back);
        for (const char byte : back.view()) front.value_.bytes[front.value_.size++] = byte;
        return front;
    }

    bool operator==(const Text& other) const {
        return isLong() ? view() == other.view() : std::memcmp(&value_, &other.value_, sizeof value_) == 0;
    }
    /// By character code.
    std::strong_ordering operator<=>(const Text& other) const { return view() <=> other.view(); }

    // For views only: a plain parameter would make comparing with a `std::string` or a literal ambiguous.
    bool operator==(std::same_as<std::string_view> auto other) const { return view() == other; }
    std::strong_ordering operator<=>(std::same_as<std::string_view> auto other) const {
        return view() <=> other;
    }

    // A template, so that only a caller who has a stream needs the stream headers.
    template <class Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                        const Text& text) {
        return out << text.view();
    }

    std::size_t hash() const {
        if (isLong()) return std::hash<std::string_view>{}(view());
        const auto [low, high] = std::bit_cast<std::array<std::uint64_t, 2>>(value_);
        return mix(low + mix(high));
    }

private:
    /// The characters, padded with zeros; or, if `size` is too large for that, a pointer to them.
    struct Value {
        std::array<char, shortSize> bytes;
        unsigned char size;
    };

    /// Lets the high bits as well as the low ones bear on the low bits of the result.
    static std::uint64_t mix(std::uint64_t bits) {
        bits = (bits ^ bits >> 32) * 0x9E3779B97F4A7C15;
        return bits ^ bits >> 32;
    }

    bool isLong() const { return value_.size > shortSize; }

    void own(const std::string* characters) {
        std::memcpy(value_.bytes.data(), &characters, sizeof(void*));
        value_.size = shortSize + 1;
    }

    const std::string* owned() const {
        const std::string* characters = nullptr;
        std::memcpy(&characters, value_.bytes.data(), sizeof(void*));
        return characters;
    }

    Value value_{};
};

}  // namespace support
