#include "rpc/tcp_server.h"
#include "tests/doubles/thread.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

TEST(Server, TurnsCallersAwayWhileThereAreNoThreadsAndRecovers)
{
    const Servant servant(Sample::name);
    TcpServer server(loopback);
    const int port = server.start(servant);

    doubles::outOfThreads = true;
    EXPECT_EQ(failure_of([&] { TcpServer(loopback).start(servant); }), ErrorId::setup_failed);
    RawConnection unlucky(port);
    unlucky.send(ping_frame);
    EXPECT_TRUE(unlucky.gets_closed());

    doubles::outOfThreads = false;
    EXPECT_EQ(RawConnection(port).exchange(ping_frame), empty_result);
}

} // namespace
} // namespace rpc::test
