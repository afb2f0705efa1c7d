/*
 * Writes and reads the headers of requests, responses and errors, and leaves arguments and results
 * to the Writer and the Reader. A frame grows in the caller's string: room for the length, then
 * the header, then the body, until finish() fills in the length. The reading side walks the fields
 * in the same order with a Cursor, and the layout number tells it which of the later fields are
 * present.
 */
#include "rpc/message.h"

#include "rpc/reader.h"
#include "rpc/writer.h"

namespace rpc {
namespace {

enum Kind { error_kind = 0, request_kind = 1, response_kind = 2 };

constexpr int sf_binary = 1;

// A header's layout number says which fields it has.
enum RequestLayout { oldest_request = 4, with_wide_text = 5, own_request = 6, with_out_of_band = 7 };
enum ResponseLayout { with_user_data = 1, own_response = 2 };
enum ErrorLayout { plain_error = 0, with_two_values = 1 };

// Error messages are padded to these sizes.
constexpr std::size_t plain_error_size = 6;
constexpr std::size_t two_value_error_size = 10;

// Serves both directions: filled from an Error when a request fails, and read back into a Reply.
struct RemoteException {
    struct Cause {
        int id = 0;
        std::vector<std::string> details;

        void serialize(auto& archive) { archive(id, details); }
    };

    std::string description;
    std::string origin;
    Cause cause;
    int system_error = 0;
    int subsystem = 0;
    std::string type_name;

    void serialize(auto& archive) { archive(description, origin, cause, system_error, subsystem, type_name); }
};

/// Starts a frame afresh and writes a header into it.
class Header {
public:
    Header(std::string& frame, Kind kind, int layout) : m_frame(frame)
    {
        // Four zero bytes keep the place of the length, and whatever the string held before is
        // dropped.
        m_frame.assign(sizeof(FrameLength), '\0');
        small(kind).small(layout);
    }

    Header& small(std::int32_t value)
    {
        // One byte holds 0 to 254. Since 255 is the marker, 255 itself and negative numbers take
        // five bytes: 254 is fe, 255 is ff ff 00 00 00.
        const bool wide = value < 0 || value >= Cursor::wide_small;
        m_frame += static_cast<char>(wide ? Cursor::wide_small : value);
        if (wide)
            m_frame += bytes_of(value);
        return *this;
    }

    Header& flag(bool value) { return small(value); }

    Header& blob(std::string_view bytes)
    {
        small(static_cast<std::int32_t>(bytes.size()));
        m_frame += bytes;
        return *this;
    }

    void pad_and_finish(std::size_t message_size)
    {
        // The size does not count the length, so a message of 6 bytes makes a frame of 10.
        m_frame.resize(sizeof(FrameLength) + message_size);
        finish(m_frame);
    }

private:
    std::string& m_frame;
};

// The body goes straight after these fields, and the frame still needs finish().
void begin_response(std::string& frame, bool is_exception)
{
    Header(frame, response_kind, own_response)
        .flag(is_exception)
        .blob({})     // user data
        .flag(false); // pointer tracking
}

/// The numbers below 0 are ours: a peer cannot make a call look cancelled.
ErrorId reported(int id)
{
    if (id < 0)
        throw Error(ErrorId::undecodable_message);
    return ErrorId{id};
}

Reply read_response(Cursor in)
{
    const int layout = in.small();
    // Layout 0 has only the exception flag, 1 adds the user data and 2 the pointer tracking. With
    // any other number the start of the body could not be found.
    if (layout < 0 || layout > own_response)
        throw Error(ErrorId::undecodable_message);
    const bool is_exception = in.flag();
    if (layout >= with_user_data)
        in.blob();
    if (layout >= own_response)
        in.flag(); // pointer tracking
    if (!is_exception)
        return {.body = in.rest()};

    RemoteException exception;
    // Exceptions are written and read at archive version 0, whatever version the call itself uses.
    Reader(in.rest(), 0)(exception);
    return {Reply::Kind::exception, reported(exception.cause.id), std::move(exception.description)};
}

Reply read_error(Cursor in)
{
    const int layout = in.small();
    Reply reply{Reply::Kind::error, reported(in.small())};
    // Values in braces are evaluated from left to right, so the runtime version is read first. A
    // plain layout leaves the archive version at 0, which the client takes as not named.
    if (reply.error == ErrorId::version_refused)
        reply.versions = {in.small(), layout >= with_two_values ? in.small() : 0};
    return reply;
}

} // namespace

// The order of the fields must match read_request().
void begin_request(std::string& frame, const Request& request)
{
    Header(frame, request_kind, own_request)
        .blob(request.binding)
        .small(request.object_token)
        .blob(request.interface_name)
        .small(request.method)
        .small(sf_binary)
        .flag(request.one_way)
        .flag(request.close)
        .small(request.versions.runtime)
        .flag(false) // of no effect
        .small(request.pingback_interval)
        .small(request.versions.archive)
        .blob({})     // user data
        .flag(false)  // native wide text
        .flag(false); // pointer tracking
}

Request read_request(std::string_view message)
{
    // A message that ends too early is thus reported as undecodable, not as out of data.
    Cursor in(message, ErrorId::undecodable_message);
    if (in.small() != request_kind)
        throw Error(ErrorId::undecodable_message);
    const int layout = in.small();
    // Beyond layouts 4 to 7 the places of the fields are unknown, so only the dialect is set and
    // the rest keeps its defaults.
    if (layout < oldest_request || layout > with_out_of_band)
        return {.dialect = Request::Dialect::unknown};

    Request request;
    request.binding = in.blob();
    request.object_token = in.small();
    request.interface_name = in.blob();
    request.method = in.small();
    if (in.small() != sf_binary)
        throw Error(ErrorId::undecodable_message);
    request.one_way = in.flag();
    request.close = in.flag();
    request.versions.runtime = in.small();
    in.flag(); // of no effect
    request.pingback_interval = in.small();
    request.versions.archive = in.small();
    in.blob(); // user data
    // Each layout keeps the fields of the ones before it: 5 adds this flag, 6 the next and 7 the
    // blob.
    if (layout >= with_wide_text)
        in.flag();
    if (layout >= own_request)
        in.flag(); // pointer tracking
    if (layout >= with_out_of_band)
        in.blob();
    request.body = in.rest();

    // Runtime 9 is unknown; runtime 12, or 11 with layout 7, is newer; 10 or 11 with layouts 4 to
    // 6 is ours. The fields are filled in all three cases.
    if (request.versions.runtime < oldest_runtime_version)
        request.dialect = Request::Dialect::unknown;
    else if (request.versions.runtime > own_runtime_version || layout > own_request)
        request.dialect = Request::Dialect::newer;
    return request;
}

void begin_result(std::string& frame)
{
    begin_response(frame, false);
}

void finish(std::string& frame)
{
    // The length does not count its own four bytes: a frame of 14 bytes announces 10. Anything
    // appended later would not be counted.
    const auto length = static_cast<FrameLength>(frame.size() - sizeof(FrameLength));
    std::memcpy(frame.data(), &length, sizeof length);
}

void write_exception(std::string& frame, const Error& error)
{
    // Starts the frame afresh, so a result half written into it is dropped.
    begin_response(frame, true);
    Writer(frame, 0)(RemoteException{.description = error.what(), .cause = {static_cast<int>(error.id())}});
    finish(frame);
}

void write_request_too_long(std::string& frame)
{
    Header(frame, error_kind, plain_error)
        .small(static_cast<int>(ErrorId::request_too_long))
        .pad_and_finish(plain_error_size);
}

void write_version_refused(std::string& frame)
{
    constexpr Versions own;
    // Kind, layout, 70, 11 and 0 take five bytes, and zeros fill the message up to 10.
    Header(frame, error_kind, with_two_values)
        .small(static_cast<int>(ErrorId::version_refused))
        .small(own.runtime)
        .small(own.archive)
        .pad_and_finish(two_value_error_size);
}

Reply read_reply(std::string_view message)
{
    Cursor in(message, ErrorId::undecodable_message);
    switch (in.small()) {
    case response_kind: return read_response(in);
    case error_kind: return read_error(in);
    default: throw Error(ErrorId::undecodable_message);
    }
}

} // namespace rpc
