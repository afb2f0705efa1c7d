#pragma once

#include <stdexcept>
#include <string_view>

namespace rpc {

/// RCF's error numbers. A peer may report one that has no name here.
enum class ErrorId : int {
    request_too_long = 2,
    bad_reply_length = 3,
    servant_exception = 6,
    connect_timeout = 16,
    peer_closed = 17,
    unknown_binding = 25,
    reply_timeout = 30,
    receive_failed = 31,
    send_timeout = 32,
    send_failed = 33,
    connect_failed = 34,
    method_id_out_of_range = 37,
    unknown_interface = 38,
    unexpected_reference = 56,
    bad_format = 57,
    out_of_data = 58,
    servant_failure = 62,
    undecodable_message = 64,
    version_negotiation_failed = 65,
    unknown_object = 69,
    version_refused = 70,
    null_pointer = 78,
    pingback = 80,
    unresolvable_address = 98,
    pingback_too_frequent = 147,
    unknown_method = 1001,

    // Our own; these never travel.
    cancelled = -1,
    setup_failed = -2,
    not_connected = -3,
};

/// Every failure of this layer, whether it arose here or was reported by the peer.
class Error : public std::runtime_error {
public:
    explicit Error(ErrorId id, std::string_view detail = {});

    ErrorId id() const { return m_id; }

private:
    ErrorId m_id;
};

/// Throws Error. Out of line, so that the checks on the decoding path stay small enough to inline.
[[noreturn]] void fail(ErrorId id);

} // namespace rpc
