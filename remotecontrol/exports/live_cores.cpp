#include "remotecontrol/exports/live_cores.h"

#include <map>

namespace LiveCores {
namespace {

struct Entry {
    int uses = 0;
    bool live = true;
};

// The table does not own its cores: when a host exits without releasing, their threads are gone
// already, and destroying one would wait for them for ever.
kvThread::Monitor monitor;
std::map<RPX_HANDLE, Entry> entries;

} // namespace

Use::Use(RPX_HANDLE handle)
{
    const std::scoped_lock lock(monitor);
    if (const auto found = entries.find(handle); found != entries.end() && found->second.live) {
        ++found->second.uses;
        m_core = static_cast<KCRPCCore*>(handle);
    }
}

Use::~Use()
{
    if (!m_core)
        return;
    const std::scoped_lock lock(monitor);
    --entries.at(m_core).uses;
    monitor.notify_all();
}

KCRPCCore& Add(std::unique_ptr<KCRPCCore> core)
{
    const std::scoped_lock lock(monitor);
    entries.try_emplace(core.get());
    return *core.release();
}

void Destroy(RPX_HANDLE handle)
{
    {
        const std::scoped_lock lock(monitor);
        Entry& entry = entries.at(handle);
        entry.live = false;
        monitor.wait([&] { return entry.uses == 0; });
        entries.erase(handle);
    }
    delete static_cast<KCRPCCore*>(handle);
}

} // namespace LiveCores
