// What each method of I_KCRPCHandler does to the show.
#pragma once

#include "rpc/servant.h"
#include "simulator/call.h"
#include "simulator/show.h"

namespace simulator {

/// Carries an order out on the show, which fills in the call's answer.
using Effect = std::function<void(Show&, Call&)>;
using Receiver = std::function<void(Call, const Effect&)>;

/// Hands every method but InitNotifier to the receiver.
void ServeOrders(rpc::Servant& servant, const Receiver& receiver);

} // namespace simulator
