// Text files in the locale's encoding, seen as UTF-8. Every failure is thrown as an `IOError`.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "Support/Encoding.hpp"

namespace support {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

class InputFile {
public:
    explicit InputFile(std::string path);

    /// Adds at least one character to `text`, or returns false at the end. It never waits for more than that,
    /// and undecodable bytes fail only the call that finds nothing before them.
    bool readMore(std::string& text);

private:
    bool readBytes();

    std::string path_;
    FileHandle file_;
    Transcoder decoder_{Transcoder::Direction::FromLocale};
    std::string undecoded_;
};

class OutputFile {
public:
    /// Creates the file, or truncates it.
    explicit OutputFile(std::string path);
    static OutputFile standardOutput();

    /// `text` must end with a whole character.
    void write(std::string_view text);
    /// Without any conversion, for messages: they are ASCII, but for paths, which must stay as they came.
    void writeBytes(std::string_view bytes);
    /// Only this tells that all was written. Standard output stays open.
    void close();

private:
    OutputFile(std::string path, FileHandle file);

    std::string path_;
    FileHandle file_;
    Transcoder encoder_{Transcoder::Direction::ToLocale};
};

/// Writes to standard output, byte for byte.
void printMessage(std::string_view text);

/// As `printMessage`, when it is settled how the run ends: a closed pipe does not change that.
void printLastWords(std::string_view text);

}  // namespace support
