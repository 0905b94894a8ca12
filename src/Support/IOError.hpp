// A failed file operation. It is thrown, and it is also the value that a reader's `FileReadError` carries.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace support {

struct IOError : std::exception {
    enum class Kind {
        AlreadyExists,
        DoesNotExist,
        ResourceBusy,
        ResourceExhausted,
        EndOfFile,
        IllegalOperation,
        PermissionDenied,
        UserError,
        UnsatisfiedConstraints,
        SystemError,
        ProtocolError,
        Failed,
        InvalidArgument,
        InappropriateType,
        HardwareFault,
        UnsupportedOperation,
        Timeout,
        ResourceVanished,
        Interrupted,
    };

    IOError(Kind ofKind = {}, std::string inOperation = "", std::string withDescription = "",
            std::optional<std::string> atPath = {}, std::optional<std::string> atHandle = {},
            std::optional<int> withNumber = {});

    /// `show` of the fields as they are now.
    const char* what() const noexcept override;

    Kind kind;
    std::string operation;
    std::string description;
    std::optional<std::string> path;
    std::optional<std::string> handle;  ///< The path of the open file, shown if `path` is not.
    std::optional<int> errorNumber;

private:
    mutable std::string text_;
};

/// The failure that the C library reported with this `errno`, untranslated whatever the locale.
IOError systemFailure(int errorNumber, const char* operation, const std::string& path);

/// `path: operation: kind (description)`, with the path byte for byte.
std::string show(const IOError& error, int precedence = 0);

}  // namespace support
