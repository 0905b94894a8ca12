/*
 * Shows reader errors as constructor applications, with the precedence passed on to
 * `showConstructor`.
 */
#include "Support/Reader.hpp"

namespace support {

std::string show(const UnknownParseError& error, int precedence) {
    return showConstructor(precedence, "UnknownParseError", error.message);
}

std::string show(const FileReadError& error, int precedence) {
    return showConstructor(precedence, "FileReadError", error.error);
}

std::string show(const SomeParseError& error, int precedence) {
    return showConstructor(precedence, "SomeParseError", error.error);
}

// Without path and operation, it shows as `user error (mzero)`.
IOError mzero() {
    return {IOError::Kind::UserError, "", "mzero"};
}

}  // namespace support
