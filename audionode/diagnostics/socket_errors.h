// The node's own codes for what the socket library reports, and that library's start-up.
#pragma once

namespace Voxlane {

inline constexpr int socket_success = 0;
inline constexpr int socket_operation_not_supported = 127;
inline constexpr int socket_unknown_error = 999;

struct socket_error_type {
    int m_code;
    /// The Windows sockets error; 0 where none corresponds.
    int m_os_error;
    const char* m_text;
};

/// Both answer null for a number that is not listed.
namespace socket_error_tables {
const socket_error_type* by_code(int code);
const socket_error_type* by_os_error(int os_error);
} // namespace socket_error_tables

int socket_error_from_os(int os_error);

/// Starts the socket library, for good. Answers one of the node's codes.
int socket_startup();

} // namespace Voxlane
