// The captures show the order of a record's types; these show which field has which name.
#include "remotecontrol/i_kcrpcnotifier.h"
#include "rpc/message.h"
#include "rpc/servant.h"
#include "tests/captures/captures.h"

#include <gmock/gmock.h>

namespace wire {
namespace {

using Transport = rpc::Servant::Transport;

// Returns the request of the first capture with that name, without the frame length in front,
// because read_request and Servant::serve are given the bare message here. An unknown name throws,
// so a renamed capture fails its test instead of passing on empty data.
std::string MessageOf(std::string_view name)
{
    for (const Capture& capture : Captures()) {
        if (capture.Text("name") == name)
            return capture.request.substr(sizeof(rpc::FrameLength));
    }
    throw std::runtime_error("no such capture");
}

// Params are the argument types in the order in which they were sent; std::apply hands the tuple's
// elements to the reader in that order. The archive version comes from the request itself, so
// captures of either version are read by their own rules.
template <class... Params>
std::tuple<Params...> ArgumentsOf(std::string_view name)
{
    const std::string message = MessageOf(name);
    const rpc::Request request = rpc::read_request(message);
    std::tuple<Params...> arguments;
    std::apply(rpc::Reader(request.body, request.versions.archive), arguments);
    return arguments;
}

TEST(Records, FieldsOfOneTypeAreNotMixedUp)
{
    const auto [status] = ArgumentsOf<PX_CONNECTION_STATUS>("machine status, archive version 1");
    EXPECT_EQ(status, (PX_CONNECTION_STATUS{.port = 50000,
                                            .connected = true,
                                            .machineName = "RACK-PC",
                                            .ipAddress = "10.0.0.7",
                                            .mirroringPort = 50200}));

    const auto [handle, info] = ArgumentsOf<RequestHandle, PX_RACKS_INFO>("racks, archive version 0");
    const PX_RACK_INFO drums{0, "Drums", 1, 2, 3, 4, 16, -1, {16, 17}, {}, 300, -8, {true, false, true}};
    EXPECT_EQ(info.racks.at(0), drums);
    // The comparison with drums goes by position, so it would still hold if two fields of one type
    // swapped places in the declaration. Asking for the 16 by name catches that.
    EXPECT_EQ(info.racks.at(0).startingInputChannel, 16);
}

TEST(Records, CutOrGarbledAtAnyByteTheyGiveAReplyOrAClosedConnection)
{
    int runs = 0;
    const auto count = [&](auto&&...) { ++runs; };
    rpc::Servant servant(I_KCRPCNotifier::name);
    servant.on(I_KCRPCNotifier::GiveInventoryInfos, count);
    servant.on(I_KCRPCNotifier::GiveRackContents, count);
    servant.on(I_KCRPCNotifier::GiveListOfSnapshots, count);
    const auto serve = [&](const std::string& message) {
        // A block of exactly its size, so that the sanitizer sees a read past the end.
        const std::vector<char> block(message.begin(), message.end());
        std::string reply;
        servant.serve({block.data(), block.size()}, {}, Transport::stream, reply);
    };

    for (const std::string& message :
         {MessageOf("nested records"), MessageOf("pointer tracking: map"), MessageOf("snapshot list")}) {
        runs = 0;
        // The sizes stop one byte short of the whole message, so both expected runs come from cut
        // messages and none from the complete one.
        for (std::size_t size = 0; size < message.size(); ++size)
            serve(message.substr(0, size));
        EXPECT_EQ(runs, 2) << "only a cut before either argument is no error";

        // A garbled byte may still make a valid message, so no count is expected here. What counts
        // is that serve returns without an exception or a read outside the block.
        for (std::size_t at = 0; at < message.size(); ++at) {
            for (const char byte : {'\x03', '\x04', '\x80', '\xff'})
                serve(std::string(message).replace(at, 1, 1, byte));
        }
    }
}

} // namespace
} // namespace wire
