// A failed file operation. It is thrown, and it is also the value that a reader's `FileReadError` carries.
#pragma once

#include <optional>
#include <string>

namespace support {

struct IOError {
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

    Kind kind;
    std::string operation;
    std::string description;
    std::optional<std::string> path = std::nullopt;
    std::optional<std::string> handle = std::nullopt;  ///< The path of the open file, shown if `path` is not.
    std::optional<int> errorNumber = std::nullopt;
};

/// The failure that the C library reported with this `errno`.
IOError systemFailure(int errorNumber, const char* operation, const std::string& path);

/// `path: operation: kind (description)`, with the path byte for byte.
std::string show(const IOError& error, int precedence = 0);

}  // namespace support
