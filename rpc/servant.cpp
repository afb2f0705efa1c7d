/*
 * Turns one message into the frame that answers it. serve() reads the request and decides whether
 * it may run; run() picks the handler, which reads its arguments and writes its results. An Error
 * thrown inside run() is written to the reply, while one from reading the request closes the
 * connection.
 */
#include "rpc/servant.h"

#include "rpc/message.h"

namespace rpc {
namespace {

constexpr int highest_method_id = 200;
constexpr int shortest_pingback_interval = 1000;

} // namespace

void detail::rethrow_for_caller()
{
    try {
        // Rethrows what the calling catch block is handling, to sort it by type; with no exception
        // in flight this would end the program.
        throw;
    } catch (const std::exception& exception) {
        throw Error(ErrorId::servant_exception, exception.what());
    } catch (...) {
        throw Error(ErrorId::servant_failure);
    }
}

bool Servant::serve(std::string_view message, const Caller& caller, Transport transport,
                    std::string& reply) const
{
    reply.clear();
    Request request;
    try {
        request = read_request(message);
    } catch (const Error&) {
        return false;
    }
    // Pings, refused dialects and requests to close count as heard too; an unreadable message does
    // not.
    if (m_heard)
        m_heard();
    if (request.close)
        return false;

    // The sender of a one-way datagram can never be told to step down, and its arguments read the same.
    const bool is_announcement = request.one_way && transport == Transport::datagram;
    if (request.dialect == Request::Dialect::ours ||
        (request.dialect == Request::Dialect::newer && is_announcement))
        run(request, caller, reply);
    else
        write_version_refused(reply);

    // A one-way call gets no frame, not even for an error, so whatever was written is dropped.
    if (request.one_way)
        reply.clear();
    return true;
}

void Servant::run(const Request& request, const Caller& caller, std::string& reply) const
{
    try {
        begin_result(reply);
        // A ping skips handler_for() and with it the checks there: it gets an empty result
        // whatever binding it names.
        if (request.method != ping_method) {
            Reader arguments(request.body, request.versions.archive);
            Writer returned(reply, request.versions.archive);
            handler_for(request)(caller, arguments, returned);
        }
        finish(reply);
    } catch (const Error& error) {
        write_exception(reply, error);
    }
}

const Servant::Handler& Servant::handler_for(const Request& request) const
{
    if (request.object_token != 0)
        throw Error(ErrorId::unknown_object);
    if (request.binding != m_binding)
        throw Error(ErrorId::unknown_binding);
    if (!request.interface_name.empty() && request.interface_name != m_binding)
        throw Error(ErrorId::unknown_interface);
    // An interval of 0 passes, 1 to 999 are refused, and 1000 is taken.
    if (!request.one_way && request.pingback_interval > 0 &&
        request.pingback_interval < shortest_pingback_interval)
        throw Error(ErrorId::pingback_too_frequent);
    if (request.method < 0 || request.method > highest_method_id)
        throw Error(ErrorId::method_id_out_of_range);

    const auto found = m_handlers.find(request.method);
    if (found == m_handlers.end())
        throw Error(ErrorId::unknown_method);
    return found->second;
}

} // namespace rpc
