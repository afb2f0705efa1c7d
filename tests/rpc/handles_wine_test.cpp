#include "rpc/client.h"
#include "rpc/multicast_listener.h"
#include "rpc/multicast_sender.h"
#include "rpc/tcp_server.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"
#include "tests/support/process_census.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

support::Census while_everything_is_open()
{
    const Servant servant(Sample::name);
    TcpServer server(loopback);
    Client client(Sample::name, loopback, server.start(servant));
    client.ping();
    const MulticastListener listener(servant, "232.5.5.5", 50001, loopback);
    const MulticastSender sender(Sample::name, "232.5.5.5", 50001, loopback);
    return support::TakeCensus();
}

TEST(Handles, AreNeitherInheritedNorLeftBehind)
{
    while_everything_is_open();
    const support::Census before = support::TakeCensus();
    EXPECT_EQ(while_everything_is_open().inheritableHandles, before.inheritableHandles);
    EXPECT_EQ(support::TakeCensus().handles, before.handles);
}

// asio starts threads of its own for some operations, and they stay as long as their context.
TEST(Threads, AClientOrASenderHasNone)
{
    const RawListener listener;
    const int before = support::TakeCensus().threads;
    Client client(Sample::name, "localhost", listener.port());
    client.connect();
    MulticastSender sender(Sample::name, "232.5.5.5", 50001, loopback);
    sender.call(Sample::Wait);
    EXPECT_TRUE(support::Eventually([&] { return support::TakeCensus().threads <= before; }));
}

} // namespace
} // namespace rpc::test
