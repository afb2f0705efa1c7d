/*
 * Compares a call through the RPC client with an exchange of plain bytes on one bare connection.
 * ServeRemoteCall sets up both listeners in the peer, and MeasureRemoteCall connects to them, so
 * it has to run second.
 */
#include "bench/remote_call.h"

#include "bench/bare_socket.h"
#include "bench/measure.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "rpc/client.h"
#include "rpc/tcp_server.h"

#include <thread>

namespace bench {
namespace {

constexpr int kCallPort = 20001;
constexpr int kFloorPort = 20002;

/// The frames of GetRackName.
struct Frames {
    // Only the sizes matter, as nobody reads the contents. Both ends use this struct, so their
    // receives expect what the other sends.
    std::string request = std::string(56, '\0');
    std::string reply = std::string(9, '\0');
};

void AnswerPingPong(BareSocket listener)
{
    try {
        // Serves a single connection, until a failed receive or send ends the loop.
        const BareSocket socket = listener.Accept();
        for (Frames frames;;) {
            socket.Receive(frames.request);
            socket.Send(frames.reply);
        }
    } catch (const std::exception&) {
        // The measurement is over.
    }
}

} // namespace

void ServeRemoteCall()
{
    rpc::Servant servant(I_KCRPCHandler::name);
    servant.on(I_KCRPCHandler::GetRackName, [](RequestHandle, int) {});
    // Static, so that it keeps serving after the function returns.
    static rpc::TcpServer server("127.0.0.1");
    server.start(servant, kCallPort);
    std::thread(AnswerPingPong, BareSocket::Listen(kFloorPort)).detach();
}

void MeasureRemoteCall()
{
    rpc::Client client(I_KCRPCHandler::name, "127.0.0.1", kCallPort);
    const auto call = [&] { client.call(I_KCRPCHandler::GetRackName, -2, 3); };

    const BareSocket socket = BareSocket::Connect(kFloorPort);
    Frames frames;
    const auto pingPong = [&] {
        socket.Send(frames.request);
        socket.Receive(frames.reply);
    };

    PrintRow("a small remote call", Compare(call, pingPong), {.native = 1.25, .wine = 1.5});
}

} // namespace bench
