// What the readers of the two file formats have in common: their errors, the entry points around a reader's
// `fromCharStream`, and the failure report.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "Support/File.hpp"
#include "Support/IOError.hpp"
#include "Support/Parser/Input.hpp"
#include "Support/Show.hpp"

namespace support {

struct UnknownParseError {
    std::string message;
};

/// The file could not be opened. A failure to read or decode it afterwards is thrown instead.
struct FileReadError {
    IOError error;
};

struct SomeParseError {
    parser::ParseError error;
};

std::string show(const UnknownParseError& error, int precedence = 0);
std::string show(const FileReadError& error, int precedence = 0);
std::string show(const SomeParseError& error, int precedence = 0);

template <class Result>
using FromCharStream = Result (*)(std::string sourceName, parser::CharSource source);

template <class Result>
Result readString(FromCharStream<Result> fromCharStream, std::string text) {
    return fromCharStream("supplied string", parser::stringSource(std::move(text)));
}

template <class Result>
Result readFile(FromCharStream<Result> fromCharStream, const std::string& path) {
    std::optional<InputFile> file;
    try {
        file.emplace(path);
    } catch (const IOError& error) {
        return FileReadError{error};
    }
    return fromCharStream("<file " + path + '>', [&](std::string& text) { return file->readMore(text); });
}

/// The failure with which a reader gives up once it has printed its report.
IOError mzero();

/// The value that was read; or the failure report on standard output, and `mzero` thrown.
template <class Value, class Error>
Value valueOrReport(std::variant<Value, Error> result) {
    if (auto* value = std::get_if<Value>(&result)) return std::move(*value);
    printLastWords("following error occured:\n" + show(std::get<Error>(result)) + '\n');
    throw mzero();
}

}  // namespace support
