#pragma once

#include "rpc/method.h"

#include <string>
#include <string_view>

/// Discovery: one-way calls to a multicast group.
struct I_Broadcast {
    static constexpr std::string_view name = "I_Broadcast";

    /// port, address
    static constexpr rpc::Method<0, int, std::string> ServerIsRunningOnPort{};
    /// port, vendor id, console type, console name, interface version, address
    static constexpr rpc::Method<1, int, std::string, std::string, std::string, int, std::string>
        ServerIsRunningOn{};
    static constexpr rpc::Method<2> SendDiscoveryPackets{};
};
