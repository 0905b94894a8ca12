#include "Support/Encoding.hpp"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "Support/Characters.hpp"
#include "Support/IOError.hpp"

namespace support {
namespace {

// iconv must never run out of room. Where one code stands for two characters, as in EUC-JISX0213, and only
// the first fits, it may go on to repeat the second for ever. So it gets a slice at a time, and more room
// than any encoding needs for that.
constexpr std::size_t sliceSize = 256;
constexpr std::size_t roomForSlice = 16 * sliceSize;

}  // namespace

Transcoder::Transcoder(Direction direction) {
    const std::string locale = nl_langinfo(CODESET);
    isUtf8_ = locale == "UTF-8";
    if (isUtf8_ || locale == "ANSI_X3.4-1968") return;
    iconv_t opened = direction == Direction::FromLocale ? iconv_open("UTF-8", locale.c_str())
                                                        : iconv_open(locale.c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(opened) == -1) throw systemFailure(errno, "iconv_open", locale);
    iconv_.reset(opened);
}

bool Transcoder::convert(std::string_view& input, std::string& output) {
    if (!iconv_) return check(input, output);
    while (!input.empty()) {
        char* next = const_cast<char*>(input.data());  // iconv only reads it.
        std::size_t left = std::min(input.size(), sliceSize);
        const int error = callIconv(&next, &left, output);
        const auto converted = static_cast<std::size_t>(next - input.data());
        input.remove_prefix(converted);
        if (error == EILSEQ) return false;
        if (converted == 0) break;
    }
    return true;
}

void Transcoder::finish(std::string& output) {
    if (iconv_) callIconv(nullptr, nullptr, output);
}

bool Transcoder::check(std::string_view& input, std::string& output) const {
    std::size_t valid = 0;
    while (valid < input.size()) {
        if (static_cast<unsigned char>(input[valid]) < 0x80) {
            ++valid;
        } else if (const auto character = decodeUtf8(input.substr(valid)); character && isUtf8_) {
            valid += character->bytes;
        } else {
            break;
        }
    }
    output += input.substr(0, valid);
    input.remove_prefix(valid);
    return input.empty() || (isUtf8_ && isCutOffUtf8(input));
}

/// Converts as far as it can, and returns the `errno` that stopped it, or 0.
int Transcoder::callIconv(char** input, std::size_t* inputSize, std::string& output) {
    std::array<char, roomForSlice> buffer;
    char* next = buffer.data();
    std::size_t room = buffer.size();
    const bool failed = iconv(iconv_.get(), input, inputSize, &next, &room) == static_cast<std::size_t>(-1);
    const int error = failed ? errno : 0;
    output.append(buffer.data(), next);
    return error;
}

}  // namespace support
