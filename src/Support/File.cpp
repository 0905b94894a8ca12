/*
 * Moves text between files in the locale's encoding and UTF-8 strings. Reading collects raw bytes
 * in `undecoded_` and passes them through the decoder until the caller's text grows; writing
 * encodes first, then hands the bytes to `fwrite`. An output must end with `close`, which adds
 * what the encoder still holds and reports late write errors.
 */
#include "Support/File.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "Support/IOError.hpp"

namespace support {
namespace {

FileHandle openFile(const std::string& path, const char* mode) {
    FileHandle file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file) throw systemFailure(errno, "openFile", path);
    return file;
}

IOError invalidSequence(const char* operation, const std::string& path) {
    return {IOError::Kind::InvalidArgument, operation, "invalid byte sequence", path};
}

}  // namespace

// `path_` is declared before `file_`, so it is already set when `openFile` reads it.
InputFile::InputFile(std::string path) : path_(std::move(path)), file_(openFile(path_, "re")) {
    struct stat status {};
    // Opening a directory for reading can succeed, so it is refused here and not at the first
    // read.
    if (fstat(fileno(file_.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
        throw IOError{IOError::Kind::InappropriateType, "openFile", "is a directory", path_};
    }
}

bool InputFile::readMore(std::string& text) {
    const std::size_t before = text.size();
    for (;;) {
        std::string_view rest = undecoded_;
        const bool decodable = decoder_.convert(rest, text);
        // `convert` shortens `rest` to what it left: with 10 bytes pending and 3 left, the first 7
        // are erased.
        undecoded_.erase(0, undecoded_.size() - rest.size());
        if (text.size() > before) return true;
        if (!decodable || !readBytes()) break;
    }
    decoder_.finish(text);
    // Bytes left over after some text was gained stay in `undecoded_`, and the next call throws
    // for them.
    if (text.size() == before && !undecoded_.empty()) throw invalidSequence("read", path_);
    return text.size() > before;
}

// Not `fread`, which would wait on a pipe until its buffer is full.
bool InputFile::readBytes() {
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t count = read(fileno(file_.get()), buffer.data(), buffer.size());
        if (count >= 0) {
            undecoded_.append(buffer.data(), static_cast<std::size_t>(count));
            return count > 0;
        }
        if (errno != EINTR) throw systemFailure(errno, "read", path_);
    }
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)), file_(openFile(path_, "we")) {}

OutputFile::OutputFile(std::string path, FileHandle file) : path_(std::move(path)), file_(std::move(file)) {}

OutputFile OutputFile::standardOutput() {
    // `fflush` takes the place of `fclose` as the deleter, which is why stdout stays open.
    return {"<stdout>", FileHandle(stdout, std::fflush)};
}

void OutputFile::write(std::string_view text) {
    std::string bytes;
    encoder_.convert(text, bytes);
    // Checked before `writeBytes`, so a text that cannot be converted whole leaves nothing of
    // itself in the file.
    if (!text.empty()) throw invalidSequence("write", path_);
    writeBytes(bytes);
}

void OutputFile::writeBytes(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
        std::ferror(file_.get()) != 0) {
        throw systemFailure(errno, "write", path_);
    }
}

void OutputFile::close() {
    std::string rest;
    encoder_.finish(rest);
    writeBytes(rest);
    if (std::fflush(file_.get()) != 0) throw systemFailure(errno, "write", path_);
    // `release` gives up the handle before the deleter runs, so the destructor does not close it
    // again. Nothing can be written afterwards.
    if (file_.get_deleter()(file_.release()) != 0) throw systemFailure(errno, "close", path_);
}

void printMessage(std::string_view text) {
    OutputFile output = OutputFile::standardOutput();
    output.writeBytes(text);
    output.close();
}

void printLastWords(std::string_view text) {
    try {
        printMessage(text);
    } catch (const IOError& error) {
        // An error without a number also differs from `EPIPE` and is thrown on.
        if (error.errorNumber != EPIPE) throw;
    }
}

}  // namespace support
