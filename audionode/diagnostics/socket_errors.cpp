#include "audionode/diagnostics/socket_errors.h"

#include "platform/socket_library.h"

#include <algorithm>

namespace Voxlane {
namespace {

constexpr int no_os_error = 0;

constexpr socket_error_type socket_errors[] = {
    {socket_success, no_os_error, "Success"},
    {101, 10048, "Address already in use"},
    {102, 10049, "Cannot assign requested address"},
    {103, 10047, "Address family not supported by protocol"},
    {104, 10037, "Operation already in progress"},
    {105, 10053, "Software caused connection abort"},
    {106, 10061, "Connection refused"},
    {107, 10054, "Connection reset by peer"},
    {108, 10039, "Destination address required"},
    {109, 10069, "Disk quota exceeded"},
    {110, 10014, "Bad address"},
    {111, 10064, "Host is down"},
    {112, 10065, "No route to host"},
    {113, 10036, "Operation now in progress"},
    {114, 10004, "Interrupted system call"},
    {115, 10056, "Transport endpoint is already connected"},
    {116, 10062, "Too many levels of symbolic links"},
    {117, 10040, "Message too long"},
    {118, 10063, "File name too long"},
    {119, 10050, "Network is down"},
    {120, 10052, "Network dropped connection on reset"},
    {121, 10051, "Network is unreachable"},
    {122, 10055, "No buffer space available"},
    {123, 10042, "Protocol not available"},
    {124, 10057, "Transport endpoint is not connected"},
    {125, 10066, "Directory not empty"},
    {126, 10038, "Socket operation on non-socket"},
    {socket_operation_not_supported, 10045, "Operation not supported"},
    {128, 10046, "Protocol family not supported"},
    {129, 10067, "Too many processes"},
    {130, 10043, "Protocol not supported"},
    {131, 10041, "Protocol wrong type for socket"},
    {132, 10071, "Object is remote"},
    {133, 10058, "Cannot send after transport endpoint shutdown"},
    {134, 10044, "Socket type not supported"},
    {135, 10070, "Stale NFS file handle"},
    {136, 10060, "Connection timed out"},
    {137, 10059, "Too many references: cannot splice"},
    {138, 10068, "Too many users"},
    {139, 10035, "Resource temporarily unavailable"},
    {201, no_os_error, "Malformed data received"},
    {202, no_os_error, "Data lost due to insufficient buffer size"},
    {203, no_os_error, "Connection gracefully closed by peer"},
    {socket_unknown_error, no_os_error, "Unknown OS specific error"},
};

const socket_error_type* find_error(int socket_error_type::*column, int value)
{
    const auto found = std::ranges::find(socket_errors, value, column);
    return found == std::end(socket_errors) ? nullptr : found;
}

} // namespace

const socket_error_type* socket_error_tables::by_code(int code)
{
    return find_error(&socket_error_type::m_code, code);
}

const socket_error_type* socket_error_tables::by_os_error(int os_error)
{
    return find_error(&socket_error_type::m_os_error, os_error);
}

int socket_error_from_os(int os_error)
{
    const socket_error_type* error = socket_error_tables::by_os_error(os_error);
    return error ? error->m_code : socket_unknown_error;
}

int socket_startup()
{
    constexpr std::uint16_t version_2_2 = 0x0202;
    constexpr std::uint8_t needed_major = 2;

    std::uint16_t granted = 0;
    if (const int error = platform::StartSocketLibrary(version_2_2, granted))
        return socket_error_from_os(error);
    const auto granted_major = static_cast<std::uint8_t>(granted);
    return granted_major == needed_major ? socket_success : socket_operation_not_supported;
}

} // namespace Voxlane
