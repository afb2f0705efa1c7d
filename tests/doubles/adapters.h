#pragma once

#include "platform/adapters.h"

namespace doubles {

struct Adapters {
    std::vector<platform::IPv4Adapter> ipv4;
    std::vector<platform::IPv6Adapter> ipv6;
};

/// What the system lists unless a test says otherwise: the one adapter of tests/support/network.h.
Adapters DefaultAdapters();

/// Safe while other threads read the lists.
void SetAdapters(Adapters adapters);

/// How often either list has been read.
int AdapterQueries();

} // namespace doubles
