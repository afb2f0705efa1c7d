#include "tests/doubles/adapters.h"
#include "tests/support/network.h"

#include <net/if.h>

#include <mutex>

namespace {

std::mutex mutex;
doubles::Adapters listed = doubles::DefaultAdapters();
int queries = 0;

} // namespace

namespace doubles {

Adapters DefaultAdapters()
{
    using namespace support;
    return {.ipv4 = {{kAdapterName, kAdapterIPv4, std::to_array(kAdapterMac)}},
            .ipv6 = {{kAdapterName, false, {{kAdapterIPv6, if_nametoindex(kAdapterName)}}}}};
}

void SetAdapters(Adapters adapters)
{
    const std::scoped_lock lock(mutex);
    listed = std::move(adapters);
}

int AdapterQueries()
{
    const std::scoped_lock lock(mutex);
    return queries;
}

} // namespace doubles

namespace platform {

std::vector<IPv4Adapter> IPv4Adapters()
{
    const std::scoped_lock lock(mutex);
    ++queries;
    return listed.ipv4;
}

std::vector<IPv6Adapter> IPv6Adapters()
{
    const std::scoped_lock lock(mutex);
    ++queries;
    return listed.ipv6;
}

} // namespace platform
