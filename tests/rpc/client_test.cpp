#include "rpc/client.h"
#include "rpc/tcp_server.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"
#include "tests/support/network.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

using namespace std::chrono_literals;

/// A limit that only a fault reaches, and that then fails the test by the wrong error.
constexpr auto never = support::kPatience;

/// More than the socket buffers of both ends hold.
const std::string flood(24 << 20, 'x');

struct ClientTest : testing::Test {
    ClientTest()
    {
        client.set_connect_timeout(never);
        client.set_call_timeout(never);
    }

    auto ping_in_background()
    {
        return in_background([this] { client.ping(); });
    }

    /// Expects the next call on a new connection.
    RawConnection expect_reconnect()
    {
        auto call = ping_in_background();
        RawConnection server = listener.accept();
        EXPECT_EQ(server.receive_frame(), ping_frame);
        server.send(empty_result);
        EXPECT_EQ(call.get(), std::nullopt);
        return server;
    }

    RawListener listener;
    Client client{Sample::name, loopback, listener.port()};
};

TEST_F(ClientTest, ClosesTheConnectionOnABadReply)
{
    const std::pair<std::string, ErrorId> replies[] = {
        {"00000000", ErrorId::bad_reply_length},
        {"01001000", ErrorId::bad_reply_length},
        {"05000000 0302000000", ErrorId::undecodable_message},
        {"06000000 020300000000", ErrorId::undecodable_message},
        {"05000000 0202070000", ErrorId::undecodable_message},
        {"02000000 0202", ErrorId::undecodable_message},
        {"06000000 0202000000 07", ErrorId::bad_format},
        {"07000000 0202010000 0000", ErrorId::out_of_data},
        {"03000000 000002", ErrorId::request_too_long},
        {"07000000 0000 ffffffffff", ErrorId::undecodable_message},
        {"05000000 000146 0b00", ErrorId::version_negotiation_failed},
        {"05000000 000146 0c00", ErrorId::version_negotiation_failed},
        {"05000000 000146 0a01", ErrorId::version_negotiation_failed},
    };
    for (const auto& [reply, error] : replies) {
        SCOPED_TRACE(reply);
        std::string text = "mine";
        auto call = in_background([&] { client.call(Sample::Edit, text); });
        RawConnection server = listener.accept();
        server.receive_frame();
        server.send(from_hex(reply));
        EXPECT_EQ(call.get(), error);
        EXPECT_EQ(text, "mine");
        EXPECT_TRUE(server.gets_closed());
    }
}

TEST_F(ClientTest, StepsDownOnceInACallAndStaysThere)
{
    const std::string refusal = from_hex("05000000 000146 0a00");
    const std::string older_ping = request_frame({.method = ping_method, .versions = {.runtime = 10}});
    auto call = ping_in_background();
    RawConnection server = listener.accept();
    server.receive_frame();
    EXPECT_EQ(server.exchange(refusal), older_ping);
    server.send(refusal);
    EXPECT_EQ(call.get(), ErrorId::version_refused);

    call = ping_in_background();
    EXPECT_EQ(listener.accept().receive_frame(), older_ping);
    EXPECT_EQ(call.get(), ErrorId::peer_closed);
}

TEST_F(ClientTest, KeepsTheConnectionAfterTheServantsOwnFailure)
{
    std::string exception;
    write_exception(exception, Error(ErrorId::servant_exception, "it failed"));
    auto call = ping_in_background();
    RawConnection server = listener.accept();
    server.receive_frame();
    server.send(exception);
    EXPECT_EQ(call.get(), ErrorId::servant_exception);

    call = ping_in_background();
    EXPECT_EQ(server.receive_frame(), ping_frame);
    server.send(empty_result);
    EXPECT_EQ(call.get(), std::nullopt);
}

TEST_F(ClientTest, KeepsItsValueWhenAReplyInPiecesReturnsNone)
{
    std::string text = "mine";
    auto call = in_background([&] { client.call(Sample::Edit, text); });
    RawConnection server = listener.accept();
    server.receive_frame();
    for (const char byte : empty_result)
        server.send({&byte, 1});
    EXPECT_EQ(call.get(), std::nullopt);
    EXPECT_EQ(text, "mine");
}

TEST_F(ClientTest, NeverTakesALateOrSurplusReplyForTheNext)
{
    client.connect();
    RawConnection slow = listener.accept();
    client.set_call_timeout(200ms);
    const auto timeouts = testing::AnyOf(ErrorId::reply_timeout, ErrorId::send_timeout);
    EXPECT_THAT(ping_in_background().get(), testing::Optional(timeouts));
    slow.send(empty_result);

    client.set_call_timeout(never);
    auto call = ping_in_background();
    RawConnection talkative = listener.accept();
    talkative.receive_frame();
    talkative.send(empty_result + empty_result);
    EXPECT_EQ(call.get(), std::nullopt);
    expect_reconnect();
}

TEST_F(ClientTest, TimesOutWhateverThePeerDoesInsteadOfReplying)
{
    client.set_call_timeout(200ms);
    EXPECT_EQ(failure_of([&] { client.call(Sample::Text, flood); }), ErrorId::send_timeout);
    listener.accept();

    auto call = ping_in_background();
    RawConnection server = listener.accept();
    const std::string pingback = from_hex("0a000000 000150 ffe8030000 0000");
    EXPECT_TRUE(support::Eventually([&] { return failure_of([&] { server.send(pingback); }).has_value(); }));
    EXPECT_NE(call.get(), std::nullopt);
}

TEST_F(ClientTest, CancelEndsTheWaitForAReplyAndAllLaterCalls)
{
    auto call = ping_in_background();
    RawConnection server = listener.accept();
    server.receive_frame();
    client.cancel();
    EXPECT_EQ(call.wait_for(never / 2), std::future_status::ready);
    EXPECT_EQ(call.get(), ErrorId::cancelled);
    EXPECT_EQ(failure_of([&] { client.ping(); }), ErrorId::cancelled);
    EXPECT_EQ(failure_of([&] { client.connect(); }), ErrorId::cancelled);
}

TEST_F(ClientTest, CancelEndsASendThatThePeerDoesNotRead)
{
    auto call = in_background([&] { client.call(Sample::Text, flood); });
    const RawConnection deaf = listener.accept();
    EXPECT_EQ(call.wait_for(300ms), std::future_status::timeout);
    client.cancel();
    EXPECT_EQ(call.wait_for(never / 2), std::future_status::ready);
    EXPECT_EQ(call.get(), ErrorId::cancelled);
}

TEST(Client, CancelEndsAConnect)
{
    Client client(Sample::name, support::kSilentIPv4, 1);
    client.set_connect_timeout(never);
    auto connect = in_background([&] { client.connect(); });
    connect.wait_for(50ms);
    client.cancel();
    EXPECT_EQ(connect.get(), ErrorId::cancelled);
}

TEST(Client, TellsWhyItCouldNotConnect)
{
    const auto failure = [](std::string_view address, int port, std::chrono::milliseconds limit = never) {
        Client client(Sample::name, address, port);
        client.set_connect_timeout(limit);
        return failure_of([&] { client.connect(); });
    };
    const RawListener listener;
    for (const int port : {1, 0, listener.port() + 65536, listener.port() - 65536})
        EXPECT_EQ(failure(loopback, port), ErrorId::connect_failed) << port;
    EXPECT_EQ(failure(support::kSilentIPv4, 1, 50ms), ErrorId::connect_timeout);
    for (const char* address : {"127.0.0.1%12", "", "no such host"})
        EXPECT_EQ(failure(address, listener.port()), ErrorId::unresolvable_address) << address;
    EXPECT_EQ(failure("localhost", listener.port()), std::nullopt);
}

TEST(Client, FindsARestartedServerWithItsFirstCall)
{
    TcpServer server(loopback);
    const int port = server.start(Servant(Sample::name));
    Client client(Sample::name, loopback, port);
    client.ping();
    server.stop();
    EXPECT_EQ(server.start(Servant(Sample::name), port), port);
    client.ping();
}

TEST(Client, ToldNotToDialLeavesEveryConnectionToConnect)
{
    TcpServer server(loopback);
    const int port = server.start(Servant(Sample::name));
    Client client(Sample::name, loopback, port);
    client.set_dial_by_call(false);
    EXPECT_EQ(failure_of([&] { client.ping(); }), ErrorId::not_connected);
    EXPECT_FALSE(client.is_connected());
    EXPECT_EQ(client.connect(), Client::connected::anew);
    client.ping();
    EXPECT_EQ(client.connect(), Client::connected::already);
    EXPECT_TRUE(client.is_connected());
    client.disconnect();
    EXPECT_EQ(failure_of([&] { client.ping(); }), ErrorId::not_connected);
    EXPECT_EQ(client.connect(), Client::connected::anew);
    client.ping();

    server.stop();
    EXPECT_EQ(server.start(Servant(Sample::name), port), port);
    EXPECT_EQ(failure_of([&] { client.ping(); }), ErrorId::peer_closed);
    EXPECT_EQ(failure_of([&] { client.ping(); }), ErrorId::peer_closed);
    EXPECT_EQ(client.connect(), Client::connected::after_loss);
    client.ping();
    client.disconnect();
    EXPECT_EQ(client.connect(), Client::connected::anew);
}

} // namespace
} // namespace rpc::test
