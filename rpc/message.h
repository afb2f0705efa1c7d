// Frames and the headers of the three kinds of message; docs/wire-format.md shows the bytes.
#pragma once

#include "rpc/bytes.h"

namespace rpc {

inline constexpr int own_runtime_version = 11;
inline constexpr int oldest_runtime_version = 10;
inline constexpr int ping_method = -1;

/// What precedes a message in its frame.
using FrameLength = std::uint32_t;

struct Versions {
    int runtime = own_runtime_version;
    int archive = 0;

    bool operator==(const Versions&) const = default;
};

struct Request {
    std::string_view binding;
    int method = 0;
    bool one_way = false;
    Versions versions;

    // Only peers ask for these.
    std::string_view interface_name;
    int object_token = 0;
    int pingback_interval = 0;
    bool close = false;

    enum class Dialect { ours, newer, unknown } dialect = Dialect::ours;
    std::string_view body;
};

struct Reply {
    enum class Kind { result, exception, error } kind = Kind::result;
    /// Of an exception or an error.
    ErrorId error{};
    std::string description;
    /// With version_refused: the server's.
    Versions versions;
    /// Of a result.
    std::string_view body;
};

// A frame is begun, receives its arguments through a Writer, and is finished.

void begin_request(std::string& frame, const Request& request);
void begin_result(std::string& frame);
void finish(std::string& frame);

// Whole frames.

void write_exception(std::string& frame, const Error& error);
void write_request_too_long(std::string& frame);
void write_version_refused(std::string& frame);

// These take a message without its length, return views into it, and throw Error when it is undecodable.

Request read_request(std::string_view message);
Reply read_reply(std::string_view message);

} // namespace rpc
