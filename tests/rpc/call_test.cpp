#include "remotecontrol/i_kcrpcbroadcast.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "remotecontrol/i_kcrpcnotifier.h"
#include "rpc/client.h"
#include "rpc/multicast_listener.h"
#include "rpc/multicast_sender.h"
#include "rpc/tcp_server.h"
#include "tests/support/network.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace rpc {
namespace {

TEST(Call, ReachesTheServantAndReturnsItsChanges)
{
    Servant servant(I_KCRPCHandler::name);
    servant.on(I_KCRPCHandler::InitNotifier,
               [](const Caller& caller, RequestHandle, PX_INIT_INFORMATION& init) {
                   init.console += caller.address;
               });
    servant.on(I_KCRPCHandler::SetRackName, [](RequestHandle, int, const std::string&) {});
    servant.on(I_KCRPCHandler::StoreSnapshotAs, [](auto...) {});
    TcpServer server("::0");
    Client client(I_KCRPCHandler::name, "127.0.0.1", server.start(servant));

    PX_INIT_INFORMATION init{"at ", 7};
    client.call(I_KCRPCHandler::InitNotifier, 0, init);
    EXPECT_EQ(init, (PX_INIT_INFORMATION{"at 127.0.0.1", 7}));
    client.call(I_KCRPCHandler::SetRackName, 0, 1, "name");
    SNAPSHOTS_BATCH_INFO batch;
    client.call(I_KCRPCHandler::StoreSnapshotAs, 0, &batch);
    client.ping();
}

TEST(Multicast, ReachesTheGroup)
{
    support::Event heard;
    Servant servant(I_Broadcast::name);
    servant.on(I_Broadcast::SendDiscoveryPackets, [&] { heard.Set(); });
    const MulticastListener listener(servant, "232.5.5.5", 50001, support::kAdapterIPv4);
    MulticastSender sender(I_Broadcast::name, "232.5.5.5", 50001, support::kAdapterIPv4);
    sender.call(I_Broadcast::ServerIsRunningOnPort, 1, "x");
    sender.call(I_Broadcast::SendDiscoveryPackets);
    EXPECT_TRUE(heard.Wait());
}

} // namespace
} // namespace rpc
