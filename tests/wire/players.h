#pragma once

#include "rpc/client.h"
#include "rpc/multicast_sender.h"
#include "rpc/servant.h"
#include "tests/captures/captures.h"

namespace wire {

/// Plays either end of a captured call through the declaration of its method.
struct Player {
    /// Calls with the captured arguments, and expects the captured values back.
    std::function<void(rpc::Client&, const Capture&)> call;
    std::function<void(rpc::MulticastSender&, const Capture&)> announce;
    /// Sets the method up to expect the captured arguments, return the captured values and run `then`.
    std::function<void(rpc::Servant&, const Capture&, std::function<void()> then)> serve;
};

/// Null for a ping or a method that nobody declares.
const Player* PlayerOf(const Capture& capture);

} // namespace wire
