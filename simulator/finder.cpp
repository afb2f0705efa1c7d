/*
 * Listens on the multicast group for consoles and asks for them at intervals until one answers or
 * the time is up. Announcements arrive through the servant's handlers, which store them in one
 * shared variable under the mutex and wake the waiting caller.
 */
#include "simulator/finder.h"

#include "remotecontrol/i_kcrpcbroadcast.h"
#include "rpc/multicast_listener.h"
#include "rpc/multicast_sender.h"

#include <condition_variable>
#include <mutex>

namespace simulator {
namespace {

constexpr std::string_view kGroup = "232.5.5.5";
constexpr int kGroupPort = 50001;
constexpr std::chrono::milliseconds kAskAgainAfter{250};

} // namespace

std::optional<Announcement> FindConsole(const std::string& adapter, std::chrono::milliseconds patience)
{
    std::mutex mutex;
    std::condition_variable heard;
    std::optional<Announcement> found;
    const auto hear = [&](Announcement announcement) {
        const std::scoped_lock lock(mutex);
        found = std::move(announcement);
        heard.notify_all();
    };

    using Text = const std::string&;
    rpc::Servant servant(I_Broadcast::name);
    servant.on(I_Broadcast::ServerIsRunningOnPort, [&](int port, Text address) { hear({port, address}); });
    servant.on(I_Broadcast::ServerIsRunningOn,
               [&](int port, Text vendor, Text type, Text name, int version, Text address) {
                   hear({port, address, vendor, type, name, version});
               });
    // Listening starts before the first question, or a quick answer could be lost.
    const rpc::MulticastListener listener(std::move(servant), kGroup, kGroupPort, adapter);
    rpc::MulticastSender group(I_Broadcast::name, kGroup, kGroupPort, adapter);

    std::unique_lock lock(mutex);
    // With a patience of 600 ms it asks with 600, 350 and 100 left, and the last wait may still
    // last the full 250; with 0 it does not ask at all.
    for (auto left = patience; !found && left.count() > 0; left -= kAskAgainAfter) {
        group.call(I_Broadcast::SendDiscoveryPackets);
        // Waiting releases the mutex, which is what lets a handler store its answer.
        heard.wait_for(lock, kAskAgainAfter, [&] { return found.has_value(); });
    }
    return found;
}

} // namespace simulator
