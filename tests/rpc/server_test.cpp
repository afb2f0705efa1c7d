#include "rpc/client.h"
#include "rpc/net/crew.h"
#include "rpc/net/lobby.h"
#include "rpc/tcp_server.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"
#include "tests/support/network.h"

#include <gmock/gmock.h>

#include <list>

namespace rpc::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t limit = 5000;

struct ServerTest : testing::Test {
    ServerTest()
    {
        servant.on(Sample::Number, [this](int number) { numbers.push_back(number); });
        servant.on(Sample::Text, [](const std::string&) {});
        servant.on(Sample::Edit, [](const Caller& caller, std::string& text) { text += caller.address; });
        servant.on(Sample::Wait, [this] {
            ++waiting;
            EXPECT_TRUE(go_on.Wait());
            --waiting;
        });
        port = server.start(servant);
    }

    bool serves_a_newcomer() { return RawConnection(port).exchange(ping_frame) == empty_result; }

    std::vector<int> numbers;
    std::atomic<int> waiting = 0;
    support::Event go_on;
    Servant servant{Sample::name};
    TcpServer server{"::0", limit};
    int port = 0;
};

TEST_F(ServerTest, NamesCallersOfBothFamiliesPlainly)
{
    const std::string link_local = support::kAdapterIPv6;
    const auto seen_as = [&](const std::string& address) {
        std::string text;
        failure_of([&] { Client(Sample::name, address, port).call(Sample::Edit, text); });
        return text;
    };
    EXPECT_EQ(seen_as(loopback), loopback);
    EXPECT_EQ(seen_as("::1"), "::1");
    // The adapter is one of the two that follow loopback; through the other, nothing arrives.
    EXPECT_THAT((std::array{seen_as(link_local + "%2"), seen_as(link_local + "%3")}),
                testing::UnorderedElementsAre("", link_local));
}

TEST_F(ServerTest, RunsAConnectionsCallsInOrderHoweverTheyArrive)
{
    std::string burst;
    std::vector<int> sent;
    for (int number = 0; number < 300; ++number) {
        burst += request_frame({.method = Sample::Number.id, .one_way = true}, number);
        sent.push_back(number);
    }
    RawConnection peer(port);
    peer.send(burst + ping_frame[0]);
    for (const char byte : ping_frame.substr(1))
        peer.send({&byte, 1});
    EXPECT_EQ(peer.receive_frame(), empty_result);
    server.stop();
    EXPECT_EQ(numbers, sent);
}

TEST_F(ServerTest, BlockedServantsHoldUpNobodyAndAllConnectionsLiveOn)
{
    constexpr int count = 3 * net::Crew::most_residents;
    std::list<RawConnection> peers;
    for (int i = 0; i < count; ++i)
        peers.emplace_back(port).send(request_frame({.method = Sample::Wait.id}));
    ASSERT_TRUE(support::Eventually([&] { return waiting == count; }));
    EXPECT_TRUE(serves_a_newcomer());

    go_on.Set();
    for (RawConnection& peer : peers)
        EXPECT_EQ(peer.receive_frame(), empty_result);
    for (RawConnection& peer : peers)
        EXPECT_EQ(peer.exchange(ping_frame), empty_result);
}

TEST_F(ServerTest, ACrowdOfStrangersNeitherKeepsOutNorDisplacesRealCallers)
{
    std::list<RawConnection> callers;
    for (int i = 0; i < net::Crew::most_residents + 2; ++i)
        callers.emplace_back(port).exchange(ping_frame);

    std::list<RawConnection> crowd;
    for (std::size_t i = 0; i < net::Lobby::capacity + 50; ++i)
        crowd.emplace_back(port).send(ping_frame.substr(0, i % ping_frame.size()));

    EXPECT_TRUE(serves_a_newcomer());
    EXPECT_TRUE(crowd.front().gets_closed());
    for (RawConnection& caller : callers)
        EXPECT_EQ(caller.exchange(ping_frame), empty_result);
}

TEST_F(ServerTest, ClosesOnAHeaderItCannotUse)
{
    const auto header = [](const std::string& serialization, const std::string& one_way_and_close) {
        return framed(from_hex("0106 00 00 00 00" + serialization + one_way_and_close + "0b 000000000000"));
    };
    RawConnection bystander(port);
    EXPECT_NE(bystander.exchange(header("01", "0000")), "");

    for (const std::string& bytes :
         {framed(""), empty_result, framed("\x01"), framed(from_hex("0106 ffffffff7f")), header("00", "0000"),
          header("09", "0000"), header("01", "0200"), header("01", "0001")}) {
        RawConnection peer(port);
        peer.send(bytes);
        EXPECT_TRUE(peer.gets_closed()) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(bystander.exchange(ping_frame), empty_result);
}

TEST_F(ServerTest, RunsNothingOfAVersionItDoesNotSpeakAndKeepsTheConnection)
{
    const std::string refusal = from_hex("0a000000 000146 0b00 0000000000");
    RawConnection peer(port);
    EXPECT_EQ(peer.exchange(framed(from_hex("0163 ffff"))), refusal);
    EXPECT_EQ(peer.exchange(request_frame({.versions = {.runtime = 12}}, 1)), refusal);
    peer.send(request_frame({.one_way = true, .versions = {.runtime = 12}}, 2));
    EXPECT_EQ(peer.exchange(request_frame({.versions = {.runtime = 10}}, 3)), empty_result);
    server.stop();
    EXPECT_THAT(numbers, testing::ElementsAre(3));
}

TEST_F(ServerTest, TellsAMethodThatItLacksFromAnIdThatNoServantCouldHave)
{
    RawConnection peer(port);
    const std::pair<int, ErrorId> cases[] = {
        {4, ErrorId::unknown_method},
        {200, ErrorId::unknown_method},
        {201, ErrorId::method_id_out_of_range},
        {-2, ErrorId::method_id_out_of_range},
    };
    for (const auto& [method, error] : cases) {
        const std::string reply = peer.exchange(request_frame({.method = method}));
        const Reply read = read_reply(std::string_view(reply).substr(sizeof(FrameLength)));
        EXPECT_EQ(read.kind, Reply::Kind::exception) << method;
        EXPECT_EQ(read.error, error) << method;
    }
    EXPECT_EQ(peer.exchange(ping_frame), empty_result);
}

TEST_F(ServerTest, TakesExactlyItsLimitAndTellsEvenASenderOfFarMore)
{
    const std::size_t overhead = request_frame({}, std::string()).size() - sizeof(FrameLength);
    Client client(Sample::name, loopback, port);
    const auto send = [&](std::size_t size) {
        return failure_of([&] { client.call(Sample::Text, std::string(size - overhead, 'x')); });
    };
    EXPECT_EQ(send(limit + 1), ErrorId::request_too_long);
    EXPECT_EQ(send(100 * limit), ErrorId::request_too_long);
    EXPECT_EQ(send(limit), std::nullopt);
}

TEST_F(ServerTest, StopWaitsForARunningServant)
{
    RawConnection idle(port), busy(port);
    idle.exchange(ping_frame);
    busy.send(request_frame({.method = Sample::Wait.id}) + request_frame({}, 1));
    ASSERT_TRUE(support::Eventually([&] { return waiting == 1; }));

    const auto stop = [&] {
        server.stop();
        EXPECT_EQ(waiting, 0);
    };
    auto first = in_background(stop), second = in_background(stop);
    EXPECT_TRUE(idle.gets_closed());
    EXPECT_EQ(first.wait_for(400ms), std::future_status::timeout);
    go_on.Set();
    first.get();
    second.get();
    EXPECT_THAT(numbers, testing::IsEmpty());
    EXPECT_EQ(failure_of([&] { Client(Sample::name, loopback, port).connect(); }), ErrorId::connect_failed);
}

TEST_F(ServerTest, AServantMayStopItsOwnServerAndStillReply)
{
    server.stop();
    servant.on(Sample::Wait, [&] {
        EXPECT_TRUE(server.is_current_thread());
        server.stop();
    });
    RawConnection peer(server.start(servant));
    EXPECT_FALSE(server.is_current_thread());
    EXPECT_EQ(peer.exchange(request_frame({.method = Sample::Wait.id})), empty_result);
    EXPECT_TRUE(peer.gets_closed());

    port = server.start(servant);
    EXPECT_TRUE(serves_a_newcomer());
}

TEST_F(ServerTest, AServantsOwnFailedCallIsNotPassedOffAsTheCallersFault)
{
    server.stop();
    servant.on(Sample::Wait, [] { throw Error(ErrorId::unknown_binding); });
    Client client(Sample::name, loopback, server.start(servant));
    EXPECT_EQ(failure_of([&] { client.call(Sample::Wait); }), ErrorId::servant_exception);
}

TEST_F(ServerTest, StartsOnceAndOnlyOnAFreePort)
{
    EXPECT_EQ(server.start(servant), port);
    EXPECT_EQ(failure_of([&] { TcpServer("::0").start(servant, port); }), ErrorId::setup_failed);
    EXPECT_EQ(failure_of([&] { TcpServer("nowhere").start(servant); }), ErrorId::setup_failed);
}

} // namespace
} // namespace rpc::test
