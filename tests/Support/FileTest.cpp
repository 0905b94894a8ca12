/*
 * Checks reading UTF-8 files piece by piece and the text of input and output errors. File tests
 * run in a temporary directory and go through readAll, which turns content and error into one
 * string, so an expectation also fixes how much was delivered before the failure.
 */
#include "Support/File.hpp"

#include <clocale>

#include "Fixtures.hpp"

namespace support {
namespace {

using File = rewriting::InDirectory;

/// The text as far as it can be read, and then the error if there is one.
std::string readAll(const std::string& path) {
    // Declared outside the try block so that what was read before an error is kept.
    std::string text;
    try {
        InputFile file(path);
        while (file.readMore(text)) continue;
    } catch (const IOError& error) {
        text += show(error);
    }
    return text;
}

// One repetition takes 15 bytes, with characters of one to four bytes, and the file has 300,000.
// Pieces can therefore end inside a character, which must not be reported as an error.
TEST_F(File, KeepsCharactersWholeAcrossPieces) {
    const std::string text = rewriting::repeated(20'000, "aé€😀\U0010FFFF\n");
    put("f", text);
    EXPECT_TRUE(readAll("f") == text);
}

// The cases cover impossible and stray bytes, overlong forms, a surrogate, a value above U+10FFFF,
// and sequences cut short by the end of the file or by another character.
TEST_F(File, GivesAllThatPrecedesAnUndecodableSequence) {
    for (const std::string bytes : {"\xFF", "\x80z", "\xC0\x80", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF",
                                    "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xE2z", "\xE2\x82zzz"}) {
        put("f", "ok " + bytes);
        EXPECT_EQ(readAll("f"), "ok f: read: invalid argument (invalid byte sequence)") << show(bytes);
    }
}

TEST_F(File, SaysWhyItCannotOpen) {
    put("f", "");
    // A link to itself, so that resolving it never ends.
    std::filesystem::create_symlink("loop", "loop");
    EXPECT_EQ(readAll(""), ": openFile: does not exist (No such file or directory)");
    EXPECT_EQ(readAll("."), ".: openFile: inappropriate type (is a directory)");
    EXPECT_EQ(readAll("f/g"), "f/g: openFile: inappropriate type (Not a directory)");
    EXPECT_EQ(readAll("loop"), "loop: openFile: invalid argument (Too many levels of symbolic links)");
}

// An empty field disappears together with its separator. Without a path the handle is shown in its
// place.
TEST(IOError, ShowsTheFieldsThatItHas) {
    EXPECT_EQ(show(systemFailure(EACCES, "op", "p")), "p: op: permission denied (Permission denied)");
    EXPECT_EQ(show(systemFailure(EFAULT, "", "p")), "p: failed (Bad address)");
    EXPECT_EQ(show(IOError{IOError::Kind::EndOfFile, "op", "", {}, "h"}), "{handle: h}: op: end of file");
}

// The path is set after construction and must still appear through the base class, so the text
// can't be fixed when the error is made.
TEST(IOError, IsAnExceptionWithItsText) {
    IOError error = mzero();
    const std::exception& exception = error;
    EXPECT_STREQ(exception.what(), "user error (mzero)");
    error.path = "file";
    EXPECT_STREQ(exception.what(), "file: user error (mzero)");
}

// LANGUAGE takes effect only when the message locale is not "C", so both are set here and put back
// for later tests.
TEST(IOError, IsNeverTranslated) {
    setenv("LANGUAGE", "de", 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    EXPECT_EQ(systemFailure(ENOENT, "", "p").description, "No such file or directory");
    std::setlocale(LC_MESSAGES, "C");
    unsetenv("LANGUAGE");
}

}  // namespace
}  // namespace support
