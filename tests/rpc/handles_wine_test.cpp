#include "platform/windows/handle.h"
#include "rpc/client.h"
#include "rpc/multicast_listener.h"
#include "rpc/multicast_sender.h"
#include "rpc/tcp_server.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"

#include <gmock/gmock.h>

#include <tlhelp32.h>

namespace rpc::test {
namespace {

struct Handles {
    int open = 0;
    int inheritable = 0;
};

Handles count_handles()
{
    constexpr std::uintptr_t step = 4, highest = 0x1000;
    Handles handles;
    for (std::uintptr_t value = step; value < highest; value += step) {
        if (DWORD flags = 0; GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++handles.open;
            handles.inheritable += flags & HANDLE_FLAG_INHERIT;
        }
    }
    return handles;
}

int count_threads()
{
    const platform::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    int threads = 0;
    THREADENTRY32 entry{sizeof entry};
    for (bool more = Thread32First(snapshot.Get(), &entry); more; more = Thread32Next(snapshot.Get(), &entry))
        threads += entry.th32OwnerProcessID == GetCurrentProcessId();
    return threads;
}

Handles while_everything_is_open()
{
    const Servant servant(Sample::name);
    TcpServer server(loopback);
    Client client(Sample::name, loopback, server.start(servant));
    client.ping();
    const MulticastListener listener(servant, "232.5.5.5", 50001, loopback);
    const MulticastSender sender(Sample::name, "232.5.5.5", 50001, loopback);
    return count_handles();
}

TEST(Handles, AreNeitherInheritedNorLeftBehind)
{
    while_everything_is_open();
    const Handles before = count_handles();
    EXPECT_EQ(while_everything_is_open().inheritable, before.inheritable);
    EXPECT_EQ(count_handles().open, before.open);
}

// asio starts threads of its own for some operations, and they stay as long as their context.
TEST(Threads, AClientOrASenderHasNone)
{
    const RawListener listener;
    const int before = count_threads();
    Client client(Sample::name, "localhost", listener.port());
    client.connect();
    MulticastSender sender(Sample::name, "232.5.5.5", 50001, loopback);
    sender.call(Sample::Wait);
    EXPECT_TRUE(support::Eventually([&] { return count_threads() <= before; }));
}

} // namespace
} // namespace rpc::test
