/*
 * Sorts `errno` values into kinds of failure and builds the one-line message for them. A single
 * table serves both directions: `kindOf` searches it by number, `textOf` by kind. `systemFailure`
 * joins the kind with the C library's description, and `show` puts the fields together, both for
 * callers and for `what`.
 */
#include "Support/IOError.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <utility>
#include <vector>

namespace support {
namespace {

using Kind = IOError::Kind;

struct KindRow {
    Kind kind;
    const char* text;
    // Empty for kinds that no `errno` leads to, which are chosen by naming them outright.
    std::vector<int> errorNumbers;
};

// Each enumerator of `Kind` needs a row here, because `textOf` does not check whether its search
// found one.
std::vector<KindRow> kinds() {
    return {
        {Kind::AlreadyExists, "already exists", {EEXIST, EISCONN, EALREADY, EINPROGRESS}},
        {Kind::DoesNotExist,
         "does not exist",
         {ENOENT, ESRCH, ENXIO, ECHILD, ENOMSG, ENODATA, ENONET, ENETUNREACH, ECONNREFUSED, EHOSTDOWN,
          EHOSTUNREACH}},
        {Kind::ResourceBusy, "resource busy", {EBUSY, ETXTBSY, EDEADLK, EADDRINUSE}},
        {Kind::ResourceExhausted,
         "resource exhausted",
         {E2BIG, EAGAIN, ENOMEM, ENFILE, EMFILE, ENOSPC, EMLINK, ENOLCK, ENOSR, EUSERS, EMSGSIZE, ENOBUFS,
          ETOOMANYREFS}},
        {Kind::EndOfFile, "end of file", {}},
        {Kind::IllegalOperation, "illegal operation", {ENOTTY, EREMOTE, ESHUTDOWN}},
        {Kind::PermissionDenied, "permission denied", {EPERM, EACCES, EFBIG, EROFS, EDQUOT}},
        {Kind::UserError, "user error", {}},
        {Kind::UnsatisfiedConstraints, "unsatisfied constraints", {ENOTEMPTY, ESRMNT}},
        {Kind::SystemError, "system error", {}},
        {Kind::ProtocolError, "protocol error", {EPROTO, EPROTOTYPE, EPROTONOSUPPORT}},
        {Kind::Failed, "failed", {}},
        {Kind::InvalidArgument,
         "invalid argument",
         {ENOEXEC, EBADF, ENOTBLK, EINVAL, EDOM, ENAMETOOLONG, ELOOP, ENOSTR, EILSEQ, ENOTSOCK, EDESTADDRREQ,
          ENOTCONN}},
        {Kind::InappropriateType, "inappropriate type", {ENOTDIR, EISDIR, EBADMSG}},
        {Kind::HardwareFault, "hardware fault", {EIO}},
        {Kind::UnsupportedOperation,
         "unsupported operation",
         {EXDEV, ENODEV, ESPIPE, ERANGE, ENOSYS, EMULTIHOP, ENOPROTOOPT, ESOCKTNOSUPPORT, EOPNOTSUPP,
          EPFNOSUPPORT, EAFNOSUPPORT, EADDRNOTAVAIL}},
        {Kind::Timeout, "timeout", {ETIME, ETIMEDOUT}},
        {Kind::ResourceVanished,
         "resource vanished",
         {EPIPE, EIDRM, ENOLINK, ECOMM, EREMCHG, ENETDOWN, ENETRESET, ECONNRESET, ESTALE}},
        {Kind::Interrupted, "interrupted", {EINTR}},
    };
}

// The first row that lists the number wins, so a number belongs in one row: `ENOENT` gives
// `DoesNotExist`. Numbers that no row lists become `Failed`.
Kind kindOf(int errorNumber) {
    for (const KindRow& row : kinds()) {
        if (std::ranges::count(row.errorNumbers, errorNumber) > 0) return row.kind;
    }
    return Kind::Failed;
}

const char* textOf(Kind kind) {
    const std::vector<KindRow> rows = kinds();
    // The table is a local copy, but `text` points to a string literal, so the result outlives it.
    return std::ranges::find(rows, kind, &KindRow::kind)->text;
}

}  // namespace

// `text_` is declared last, so `show` finds the other fields already initialized.
IOError::IOError(Kind ofKind, std::string inOperation, std::string withDescription,
                 std::optional<std::string> atPath, std::optional<std::string> atHandle,
                 std::optional<int> withNumber)
    : kind(ofKind),
      operation(std::move(inOperation)),
      description(std::move(withDescription)),
      path(std::move(atPath)),
      handle(std::move(atHandle)),
      errorNumber(withNumber),
      text_(show(*this)) {}

const char* IOError::what() const noexcept {
    // Replaced only after a field has changed, so that earlier results stay valid.
    if (std::string text = show(*this); text != text_) text_ = std::move(text);
    // The pointer belongs to this object and holds until a call to `what` after a field has
    // changed, or until the object is gone.
    return text_.c_str();
}

IOError systemFailure(int errorNumber, const char* operation, const std::string& path) {
    // Created once, at the first failure, and kept for the rest of the run.
    static const locale_t untranslated = newlocale(LC_ALL_MASK, "C", nullptr);
    const char* description = strerror_l(errorNumber, untranslated);
    // For `ENOENT` from `openFile` on `a.txt`, `show` gives `a.txt: openFile: does not exist (No
    // such file or directory)`.
    return {kindOf(errorNumber), operation, description, path, std::nullopt, errorNumber};
}

std::string show(const IOError& error, int /*precedence*/) {
    std::string text;
    if (error.path) {
        text = *error.path + ": ";
    } else if (error.handle) {
        text = "{handle: " + *error.handle + "}: ";
    }
    // An empty operation or description takes its punctuation with it, so a bare error shows as
    // its kind alone.
    if (!error.operation.empty()) text += error.operation + ": ";
    text += textOf(error.kind);
    if (!error.description.empty()) text += " (" + error.description + ')';
    return text;
}

}  // namespace support
