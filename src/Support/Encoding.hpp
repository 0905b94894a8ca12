// Between UTF-8 and the encoding that the locale's LC_CTYPE names, which is ASCII until the program calls
// `setlocale`. UTF-8 and ASCII are only checked, so the usual run never loads iconv's tables.
#pragma once

#include <iconv.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace support {

class Transcoder {
public:
    enum class Direction { FromLocale, ToLocale };

    /// Throws an `IOError` if the C library cannot convert the locale's encoding.
    explicit Transcoder(Direction direction);

    /// Moves whole characters from the front of `input` to the back of `output`. Returns false if it stopped
    /// at an invalid one; what is left otherwise is the beginning of a character.
    bool convert(std::string_view& input, std::string& output);

    /// Adds what is still held back: some encodings wait for an accent that may follow a letter.
    void finish(std::string& output);

private:
    bool check(std::string_view& input, std::string& output) const;
    int callIconv(char** input, std::size_t* inputSize, std::string& output);

    bool isUtf8_;
    std::unique_ptr<std::remove_pointer_t<iconv_t>, int (*)(iconv_t)> iconv_{nullptr, iconv_close};
};

}  // namespace support
