#include "tests/support/console/recorder.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace support {
namespace {

RPX_RACKS_BATCH_INFO_EX Extended(const RPX_RACKS_BATCH_INFO& plain)
{
    RPX_RACKS_BATCH_INFO_EX extended{plain.count};
    for (int i = 0; i < RPX_MAX_RACKS; ++i)
        extended.racks[i].rack = plain.racks[i];
    return extended;
}

} // namespace

template <class... Arguments>
void Recorder::Note(void* context, const char* name, const Arguments&... arguments)
{
    std::ostringstream line;
    line << name;
    ((line << ' ' << arguments), ...);

    Recorder& self = *static_cast<Recorder*>(context);
    std::unique_lock lock(self.m_mutex);
    if (const auto action = self.m_action) {
        lock.unlock();
        action(line.str());
        lock.lock();
    }
    self.m_lines.push_back(line.str());
    self.m_lastThread = std::this_thread::get_id();
    self.m_changed.notify_all();
}

void Recorder::Keep(void* context, const RPX_RACKS_BATCH_INFO_EX& racks)
{
    Recorder& self = *static_cast<Recorder*>(context);
    const std::scoped_lock lock(self.m_mutex);
    self.m_lastRacks = racks;
}

RPX_CALLBACK_TABLE Recorder::Callbacks()
{
    // A lambda converts to a plain function only, so each entry is a static one of a local class.
#define ENTRY(parameters, ...)                                                                               \
    [] {                                                                                                     \
        struct Entry {                                                                                       \
            static void RPX_CALL Call parameters { __VA_ARGS__; }                                            \
        };                                                                                                   \
        return &Entry::Call;                                                                                 \
    }()
#define PLAIN(name) ENTRY((void* context), Note(context, name))
#define NUMBER(Type, name) ENTRY((void* context, Type value), Note(context, name, int{value}))

    return {
        NUMBER(int, "progress"),
        NUMBER(int, "completion"),
        ENTRY((void* context, RPX_BOOL first, RPX_BOOL second),
              Note(context, "sessionOrSnapshotDirty", int{first}, int{second})),
        NUMBER(int, "sessionLoaded"),
        ENTRY((void* context, int state, int code), Note(context, "crashRecovery", state, code)),
        NUMBER(RPX_BOOL, "audioStatus"),
        NUMBER(RPX_BOOL, "ioBoxStatus"),
        NUMBER(int, "syncStatus"),
        NUMBER(RPX_BOOL, "fgsStatus"),
        PLAIN("closeConsole"),
        PLAIN("praxitoneNeedsAttention"),
        NUMBER(int, "importSession"),
        ENTRY((void* context, const char* peer, RPX_BOOL require),
              Note(context, "sessionRequireSync", peer, int{require})),
        ENTRY((void* context, const char* peer, int status), Note(context, "mirrorStatus", peer, status)),
        NUMBER(RPX_BOOL, "dawStatus"),
        ENTRY((void* context, RPX_RACKS_BATCH_INFO* racks), Keep(context, Extended(*racks)),
              Note(context, "racksConfigChanged", racks->count)),
        ENTRY((void* context, RPX_CONNECTION_STATUS* link),
              Note(context, "connectionStatus", link->status, link->ipAddress, link->port,
                   link->mirroringPort, link->machineName)),
        PLAIN("tempoRequest"),
        ENTRY((void* context, RPX_RACKS_BATCH_INFO_EX* racks, int first, int second), Keep(context, *racks),
              Note(context, "racksConfigChangedEx", racks->count, first, second)),
        NUMBER(int, "pressAndSpinControlOwnership"),
    };
#undef NUMBER
#undef PLAIN
#undef ENTRY
}

Lines Recorder::Take(size_t count)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, kPatience, [&] { return m_lines.size() >= count; });
    return std::exchange(m_lines, {});
}

Lines Recorder::TakeThrough(const std::string& start)
{
    const auto find = [&] {
        return std::ranges::find_if(m_lines,
                                    [&](const std::string& line) { return line.starts_with(start); });
    };
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kPatience, [&] { return find() != m_lines.end(); }))
        ADD_FAILURE() << "no callback \"" << start << "\" among " << testing::PrintToString(m_lines);

    const auto end = find() == m_lines.end() ? m_lines.end() : find() + 1;
    const Lines taken(m_lines.begin(), end);
    m_lines.erase(m_lines.begin(), end);
    return taken;
}

bool Recorder::IsCalledWithin(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, time, [&] { return !m_lines.empty(); });
}

void Recorder::During(std::function<void(const std::string&)> action)
{
    const std::scoped_lock lock(m_mutex);
    m_action = std::move(action);
}

std::thread::id Recorder::LastThread() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lastThread;
}

RPX_RACKS_BATCH_INFO_EX Recorder::LastRacks() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lastRacks;
}

} // namespace support
