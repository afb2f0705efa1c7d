#pragma once

#include "rpc/method.h"
#include "rpc/reader.h"
#include "rpc/writer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace rpc {

/// Makes two-way calls over TCP, on the calling thread. Every failure is an Error.
///
/// One thread at a time may use it; only cancel() may come from another. A call connects first when
/// there is no connection or the peer has closed it, unless told not to dial. Any failure but the
/// servant's own closes the connection, so a late reply is never taken for the next call's.
///
/// A connection is lost when the peer ends it: it says goodbye, speaks out of turn, or a transfer on
/// it fails. Whatever answers after that may be another server that has started on the same port.
class Client {
public:
    static constexpr std::chrono::milliseconds default_connect_timeout{2000};
    static constexpr std::chrono::milliseconds default_call_timeout{10000};

    /// The address is IPv4, IPv6 with or without "%zone", or a host name. Nothing is checked or sent yet.
    Client(std::string_view binding, std::string_view address, int port);
    /// Waits for a look-up of the host name that the system has not finished.
    ~Client();

    void set_connect_timeout(std::chrono::milliseconds limit);
    /// Counts from the start of a call to the end of its reply, but does not cut a connect short.
    void set_call_timeout(std::chrono::milliseconds limit);
    void set_archive_version(int version);
    /// Whether a call may make a connection, as it may by default. Without, a call that finds none
    /// sends nothing and fails, with peer_closed after a loss and not_connected otherwise, and only
    /// connect() makes one.
    void set_dial_by_call(bool dial);

    enum class connected { already, anew, after_loss };
    /// Does nothing while the connection stands.
    connected connect();
    void disconnect();
    /// Whether a connection stands that the peer has not ended.
    bool is_connected();

    template <int Id, class... Params, class... Args>
    void call(Method<Id, Params...>, Args&&... arguments)
    {
        static_assert((ArgumentFor<Args, Params> && ...), "the arguments are not the method's");
        invoke<Params...>(Id, std::forward<Args>(arguments)...);
    }

    void ping();

    /// The connect or call in progress, and every later one, fails at once with `cancelled`.
    void cancel();

private:
    using Arguments = std::function<void(Writer&)>;

    // For an in-out parameter, `const Params&` is the plain reference.
    template <class... Params>
    void invoke(int method, const Params&... arguments)
    {
        const auto write = [&](Writer& out) { out(arguments...); };
        [[maybe_unused]] Reader returned = exchange(method, std::cref(write));
        (take_back<Params>(returned, arguments), ...);
    }

    template <class Param>
    void take_back(Reader& returned, const Param& argument)
    {
        if constexpr (std::is_reference_v<Param>) {
            if (returned.at_end())
                return;
            std::remove_reference_t<Param> value{};
            try {
                returned(value);
            } catch (const Error&) {
                disconnect();
                throw;
            }
            argument = std::move(value);
        }
    }

    /// The reply's body, valid until the next call.
    Reader exchange(int method, const Arguments& arguments);

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rpc
