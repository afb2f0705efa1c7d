#include "rpc/message.h"
#include "rpc/multicast_listener.h"
#include "rpc/tcp_server.h"
#include "tests/rpc/raw_peer.h"
#include "tests/support/network.h"
#include "tests/wire/players.h"

#include <gmock/gmock.h>

namespace wire {
namespace {

using namespace rpc::test;
using rpc::ErrorId;

constexpr const char* kGroup = "232.5.5.5";
constexpr int kGroupPort = 50001;
constexpr std::size_t kErrorFrameSize = 14;

/// Runs the check on each capture that is chosen, and counts them.
int ForEach(auto isChosen, auto check)
{
    int count = 0;
    for (const Capture& capture : Captures()) {
        if (!isChosen(capture))
            continue;
        SCOPED_TRACE(capture.Text("name"));
        check(capture);
        ++count;
    }
    return count;
}

bool IsTcp(const Capture& capture)
{
    return capture.Text("transport") == "tcp";
}

int RuntimeVersion(const Capture& capture)
{
    return capture.Number("runtime_version", rpc::own_runtime_version);
}

bool OurServerWouldDoTheSame(const Capture& capture)
{
    const bool refusedBySetting = capture.Error() == ErrorId::version_refused && capture.Has("server");
    return IsTcp(capture) && !refusedBySetting && RuntimeVersion(capture) >= rpc::oldest_runtime_version;
}

bool OurClientWouldDoTheSame(const Capture& capture)
{
    for (const char* key :
         {"runtime_version", "oneway", "pingback_ms", "pointer_tracking", "user_data", "binding"}) {
        if (capture.Has(key))
            return false;
    }
    return IsTcp(capture) && capture.Text("arguments") != "null";
}

void ExpectSameReply(const std::string& ours, const Capture& capture)
{
    const std::string_view theirs = capture.response;
    const rpc::Reply reply = rpc::read_reply(theirs.substr(sizeof(rpc::FrameLength)));
    if (reply.kind == rpc::Reply::Kind::exception) {
        const rpc::Reply ourReply = rpc::read_reply(std::string_view(ours).substr(sizeof(rpc::FrameLength)));
        EXPECT_EQ(ourReply.kind, reply.kind);
        EXPECT_EQ(ourReply.error, capture.Error());
    } else {
        // We send no pingbacks.
        EXPECT_EQ(ours, reply.error == ErrorId::pingback ? theirs.substr(kErrorFrameSize) : theirs);
    }
}

TEST(Captures, OurServerRunsAndAnswersEachRequestAsRecorded)
{
    const int count = ForEach(OurServerWouldDoTheSame, [](const Capture& capture) {
        std::atomic<int> runs = 0;
        const bool throws = capture.Text("name").starts_with("servant throws");
        rpc::Servant servant(capture.json.get("server.serves", capture.Text("interface")));
        const Player* player = PlayerOf(capture);
        if (player) {
            player->serve(servant, capture, [&] {
                ++runs;
                if (capture.Error() == ErrorId::servant_failure)
                    throw 1;
                if (throws)
                    throw std::runtime_error("servant failed");
            });
        }
        rpc::TcpServer server(loopback, capture.Number("server.max_length", 102400));
        RawConnection peer(server.start(servant));

        peer.send(capture.request);
        if (!capture.response.empty())
            ExpectSameReply(peer.receive_frame(), capture);
        if (capture.Error() == ErrorId::request_too_long)
            EXPECT_TRUE(peer.gets_closed());
        else
            EXPECT_EQ(peer.exchange(Captures().front().request), empty_result) << "the ping that follows";
        EXPECT_EQ(runs, player && (throws || !capture.Error()));
    });
    EXPECT_EQ(count, 102);
}

TEST(Captures, OurServerRefusesClientsThatAreTooOld)
{
    rpc::TcpServer server(loopback);
    RawConnection peer(server.start(rpc::Servant("I_KCRPCNotifier")));
    const auto tooOld = [](const Capture& capture) {
        return RuntimeVersion(capture) < rpc::oldest_runtime_version;
    };
    const int count = ForEach(tooOld, [&](const Capture& capture) {
        EXPECT_EQ(peer.exchange(capture.request), from_hex("0a000000 000146 0b00 0000000000"));
    });
    EXPECT_EQ(count, 5);
}

TEST(Captures, OurClientSendsEachRequestAsRecordedAndUnderstandsTheReply)
{
    RawListener listener;
    const int count = ForEach(OurClientWouldDoTheSame, [&](const Capture& capture) {
        // A refusal is followed by its second attempt, which we make unless the server is too old.
        const bool resends = capture.Error() == ErrorId::version_refused &&
                             RuntimeVersion(*std::next(&capture)) >= rpc::oldest_runtime_version;
        const Capture& last = *std::next(&capture, resends);

        rpc::Client client(capture.Text("interface"), loopback, listener.port());
        client.set_archive_version(capture.Number("archive_version", 0));
        const Player* player = PlayerOf(capture);
        auto call = in_background([&] { player ? player->call(client, last) : client.ping(); });

        RawConnection server = listener.accept();
        EXPECT_EQ(server.receive_frame(), capture.request);
        if (resends) {
            EXPECT_EQ(server.exchange(capture.response), last.request);
        }
        server.send(last.response);
        EXPECT_EQ(call.get(), last.Error());
    });
    EXPECT_EQ(count, 76);
}

TEST(Captures, OurClientUnderstandsTheRepliesToOtherRequestsToo)
{
    RawListener listener;
    const auto isOther = [](const Capture& capture) {
        return !OurClientWouldDoTheSame(capture) && !capture.response.empty() &&
               capture.Error() != ErrorId::version_refused;
    };
    const int count = ForEach(isOther, [&](const Capture& capture) {
        auto call = in_background([&] { rpc::Client("", loopback, listener.port()).ping(); });
        RawConnection server = listener.accept();
        server.receive_frame();
        server.send(capture.response);
        EXPECT_EQ(call.get(), capture.Error());
    });
    EXPECT_EQ(count, 32);
}

TEST(Captures, DatagramsAreSentAndServedAsRecorded)
{
    const int count = ForEach(std::not_fn(IsTcp), [](const Capture& capture) {
        support::Event served;
        rpc::Servant servant(capture.Text("interface"));
        PlayerOf(capture)->serve(servant, capture, [&] { served.Set(); });
        const rpc::MulticastListener listener(servant, kGroup, kGroupPort, support::kAdapterIPv4);
        RawMember witness(kGroup, kGroupPort, support::kAdapterIPv4);

        rpc::MulticastSender sender(capture.Text("interface"), kGroup, kGroupPort, support::kAdapterIPv4);
        PlayerOf(capture)->announce(sender, capture);
        EXPECT_EQ(witness.receive(), capture.request);
        EXPECT_TRUE(served.Wait());
    });
    EXPECT_EQ(count, 3);
}

} // namespace
} // namespace wire
