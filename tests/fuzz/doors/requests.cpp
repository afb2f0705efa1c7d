// Remote-call requests: over TCP to a core's notification server, over UDP to the discovery servant.
#include "remotecontrol/core/core.h"
#include "remotecontrol/discovery/broadcast_impl.h"
#include "remotecontrol/i_kcrpcbroadcast.h"
#include "remotecontrol/i_kcrpcnotifier.h"
#include "rpc/multicast_listener.h"
#include "tests/captures/captures.h"
#include "tests/fuzz/doors/envelope.h"
#include "tests/rpc/raw_peer.h"

namespace fuzz {
namespace {

using namespace rpc::test;
using rpc::ErrorId;

constexpr const char* kGroup = "232.5.5.5";
constexpr int kGroupPort = 20001;

/// Some news is only prepared for a host that listens.
RPX_CALLBACK_TABLE EveryCallback()
{
    const auto listen = [](void*, auto...) {};
    return {listen, listen, listen, listen, listen, listen, listen, listen, listen, listen,
            listen, listen, listen, listen, listen, listen, listen, listen, listen, listen};
}

void RequireSoundReply(std::string_view frame)
{
    Require(!failure_of([&] { rpc::read_reply(frame.substr(sizeof(rpc::FrameLength))); }),
            "a reply can be decoded");
}

struct RunningCore {
    RunningCore() { core.Init(/*launchMode=*/false, ""); }

    KCRPCCore core{EveryCallback(), nullptr, {}};
};

/// One core serves every input, since starting its threads takes the sanitizer far longer than a call.
void FeedStream(std::string_view bytes)
{
    static RunningCore running;
    RawConnection peer(running.core.StartNotifierServer());
    const auto end = failure_of([&] {
        peer.send(bytes);
        peer.say_goodbye();
        for (;;)
            RequireSoundReply(peer.receive_frame());
    });
    Require(end != ErrorId::reply_timeout, "the server answers or closes");
}

/// The reply to a ping from another socket shows that the listener has dealt with the datagram, and lives.
void FeedDatagram(const std::string& bytes)
{
    using rpc::net::udp;
    static BroadcastImpl discovery;
    static const rpc::MulticastListener listener(discovery.MakeServant(), kGroup, kGroupPort, loopback);
    static udp::socket peer(context().io, udp::v4()), witness(context().io, udp::v4());
    const udp::endpoint target(asio::ip::address_v4::loopback(), kGroupPort);
    const auto receive = [](udp::socket& socket) {
        std::string datagram(1024, '\0');
        datagram.resize(socket.receive(asio::buffer(datagram)));
        return datagram;
    };

    peer.send_to(asio::buffer(bytes), target);
    witness.send_to(asio::buffer(ping_frame), target);
    Require(receive(witness) == empty_result, "the listener goes on");
    while (peer.available() != 0)
        RequireSoundReply(receive(peer));
}

void Feed(std::string_view input)
{
    const Envelope envelope(input);
    envelope.options& Envelope::kDatagram ? FeedDatagram(envelope.bytes) : FeedStream(envelope.bytes);
}

Inputs Seeds()
{
    Inputs seeds;
    for (const wire::Capture& capture : wire::Captures()) {
        const bool isDatagram = capture.Text("interface") == I_Broadcast::name;
        Envelope::AddSeeds(seeds, capture.request, isDatagram ? Envelope::kDatagram : 0);
    }
    // Without arguments every method runs on its defaults.
    std::string everyMethod;
    for (int method = 0; method <= I_KCRPCNotifier::NotifyPressAndSpinControlOwnership.id; ++method) {
        std::string frame;
        rpc::begin_request(frame, {.binding = I_KCRPCNotifier::name, .method = method});
        rpc::finish(frame);
        Envelope::AddSeeds(seeds, frame);
        everyMethod += frame;
    }
    Envelope::AddSeeds(seeds, everyMethod);
    return seeds;
}

} // namespace

const Door kRequests{"requests", Seeds, Feed};

} // namespace fuzz
