// Remote-call replies, to a call that takes a record back as InitNotifier does.
#include "remotecontrol/i_kcrpchandler.h"
#include "rpc/client.h"
#include "tests/captures/captures.h"
#include "tests/fuzz/doors/envelope.h"
#include "tests/rpc/raw_peer.h"

namespace fuzz {
namespace {

using namespace rpc::test;

/// An argument that answers the call while it is being written. The client has connected by then, and
/// so both ends can share one thread.
struct Cue {
    std::function<void()> answer;

    void serialize(rpc::Writer&) { answer(); }
};

constexpr rpc::Method<I_KCRPCHandler::InitNotifier.id, Cue, PX_INIT_INFORMATION&> kCuedCall{};

void Feed(std::string_view input)
{
    static RawListener listener;
    std::optional<RawConnection> server;
    int attempts = 0;
    const auto answer = [&] {
        if (++attempts > 1)
            return;
        server.emplace(listener.accept());
        server->send(Envelope(input).bytes);
        server->say_goodbye();
    };

    rpc::Client client(I_KCRPCHandler::name, loopback, listener.port());
    client.set_archive_version(kExtendedArchiveVersion);
    const PX_INIT_INFORMATION sent{"Console", 50000};
    PX_INIT_INFORMATION record = sent;
    const auto failure = failure_of([&] { client.call(kCuedCall, Cue{answer}, record); });

    Require(attempts == 1 || attempts == 2, "a request is repeated once at most");
    Require(!failure || record == sent, "a failed call leaves the caller's record alone");
    Require(failure != rpc::ErrorId::cancelled, "only cancel() cancels a call");
}

Inputs Seeds()
{
    Inputs seeds;
    for (const wire::Capture& capture : wire::Captures()) {
        if (!capture.response.empty())
            Envelope::AddSeeds(seeds, capture.response);
    }
    return seeds;
}

} // namespace

const Door kReplies{"replies", Seeds, Feed};

} // namespace fuzz
