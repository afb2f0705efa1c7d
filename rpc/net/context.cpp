#include "rpc/net/context.h"

#include <utility>

namespace rpc::net {
namespace {

#ifdef ASIO_WINDOWS
// Left alone, asio starts and stops Winsock in static objects, and so inside DllMain. This, built
// before them, is its way of being told that we see to it.
[[gnu::init_priority(101)]] const asio::detail::winsock_init<>::manual winsock_is_ours;
#endif

} // namespace

Context::Context() = default;

std::uint16_t checked_port(int port)
{
    if (!std::in_range<std::uint16_t>(port))
        throw std::system_error(asio::error::invalid_argument, "port");
    return static_cast<std::uint16_t>(port);
}

std::string caller_text(const asio::ip::address& address)
{
    if (address.is_v4())
        return address.to_string();
    const asio::ip::address_v6 zoneless(address.to_v6().to_bytes());
    return zoneless.is_v4_mapped() ? make_address_v4(asio::ip::v4_mapped, zoneless).to_string()
                                   : zoneless.to_string();
}

} // namespace rpc::net
