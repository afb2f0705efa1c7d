#include "remotecontrol/core_state.h"

#include <utility>

CoreState::BusyMark::BusyMark(CoreState& state, Turn turn) : m_state(state)
{
    const std::scoped_lock lock(m_state.m_lock);
    const Flags& flags = m_state.m_flags;
    if (turn == Turn::Await) {
        ++m_state.m_awaiting;
        m_state.m_lock.wait([&] { return !m_state.m_busy || flags.destroying; });
        --m_state.m_awaiting;
    }
    // A console that calls again at once must not keep the mark from a call that awaits it.
    m_taken = !m_state.m_busy && !flags.destroying && (turn == Turn::Await || m_state.m_awaiting == 0);
    if (m_taken)
        m_state.m_busy = this;
}

CoreState::BusyMark::~BusyMark()
{
    // The rack host's end takes the mark away, and another call may have it by now.
    const std::scoped_lock lock(m_state.m_lock);
    if (m_state.m_busy == this)
        m_state.LetGoOfTheMark();
}

CoreState::Flags CoreState::Get() const
{
    const std::scoped_lock lock(m_lock);
    return m_flags;
}

bool CoreState::IsBusy() const
{
    const std::scoped_lock lock(m_lock);
    return m_busy != nullptr;
}

void CoreState::Initialise(bool launchMode)
{
    const std::scoped_lock lock(m_lock);
    m_flags = {.launchMode = launchMode, .initialised = true, .ready = !launchMode};
}

void CoreState::SetAttention(bool attention)
{
    const std::scoped_lock lock(m_lock);
    m_flags.attention = attention;
}

void CoreState::ShutdownCompleted()
{
    const std::scoped_lock lock(m_lock);
    m_flags.initialised = m_flags.ready = false;
    m_flags.shutDown = true;
}

bool CoreState::BeginLaunch()
{
    const std::scoped_lock lock(m_lock);
    if (m_flags.destroying)
        return false;
    m_flags.initialised = true;
    m_flags.shutDown = false;
    return true;
}

void CoreState::LaunchFailed()
{
    const std::scoped_lock lock(m_lock);
    m_flags.initialised = false;
}

bool CoreState::RackHostStarted()
{
    const std::scoped_lock lock(m_lock);
    m_flags.ready |= m_flags.launchMode;
    m_flags.started = true;
    if (m_flags.crashed)
        m_flags.attention = false;
    return std::exchange(m_flags.crashed, false);
}

void CoreState::RackHostFailedToStart()
{
    const std::scoped_lock lock(m_lock);
    m_flags.initialised = m_flags.ready = m_flags.started = false;
    m_flags.startFailed = true;
}

void CoreState::RackHostEnded()
{
    const std::scoped_lock lock(m_lock);
    m_flags.ready = m_flags.started = m_flags.attention = false;
    m_flags.crashed = true;
    LetGoOfTheMark();
}

bool CoreState::CanRelease(bool linked) const
{
    const std::scoped_lock lock(m_lock);
    return MayRelease(linked);
}

bool CoreState::TryBeginRelease(bool linked)
{
    const std::scoped_lock lock(m_lock);
    m_flags.destroying = MayRelease(linked);
    m_lock.notify_all();
    return m_flags.destroying;
}

void CoreState::BeginRelease()
{
    const std::scoped_lock lock(m_lock);
    m_flags.destroying = true;
    m_lock.notify_all(); // a call that awaits the mark gives up
}

// A launched rack host that runs is to be shut down first, unless no shutdown can reach it: it has said
// goodbye, or the link has lost it. Then it is left running, as one that has not reported its start.
bool CoreState::MayRelease(bool linked) const
{
    return !m_busy && m_awaiting == 0 && !(m_flags.launchMode && m_flags.ready && linked);
}

void CoreState::LetGoOfTheMark()
{
    m_busy = nullptr;
    m_lock.notify_all();
}
