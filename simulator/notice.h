#pragma once

#include "remotecontrol/i_kcrpcnotifier.h"
#include "rpc/client.h"

#include <functional>

namespace simulator {

/// One call to the console, ready to be made.
using Notice = std::function<void(rpc::Client&)>;

template <int Id, class... Params>
Notice MakeNotice(rpc::Method<Id, Params...> method, std::type_identity_t<Params>... arguments)
{
    return [=](rpc::Client& console) { console.call(method, arguments...); };
}

/// The second argument of UpdateStatus.
enum Status { kAccepted = 0, kInProgress = 1, kDone = 2 };

/// The third, with kDone: the rack host's own result codes, as far as the stand-in uses them.
enum Code { kSuccess = 0, kBadArgument = 3, kNoSuchSnapshot = 39, kShutdownRefused = 55 };

} // namespace simulator
