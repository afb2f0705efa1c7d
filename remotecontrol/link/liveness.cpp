#include "remotecontrol/link/liveness.h"

void Liveness::Asked(Clock::time_point now)
{
    const std::scoped_lock lock(m_lock);
    if (!Asking())
        m_askedSince = now;
    ++m_asked;
}

void Liveness::Ended(bool heard, Clock::time_point now)
{
    const std::scoped_lock lock(m_lock);
    --m_asked;
    if (heard)
        Heard(now);
    else
        m_unanswered = true;
}

void Liveness::CalledBack(Clock::time_point now)
{
    const std::scoped_lock lock(m_lock);
    Heard(now);
    m_lastCallBack = std::max(m_lastCallBack.value_or(now), now);
    m_owedSince.reset();
}

void Liveness::Owe(Clock::time_point sent, Clock::time_point now)
{
    const std::scoped_lock lock(m_lock);
    // Its answer may have come before its reply: any call back since it went out shows the way open.
    if (m_lastCallBack >= sent || m_owedSince)
        return;
    if (!Asking())
        m_askedSince = now;
    m_owedSince = now;
}

bool Liveness::Owed() const
{
    const std::scoped_lock lock(m_lock);
    return m_owedSince.has_value();
}

Liveness::Loss Liveness::Lost(Clock::time_point now) const
{
    const std::scoped_lock lock(m_lock);
    if (m_owedSince && now - *m_owedSince >= kPatience)
        return Loss::CallBacks;
    if (Asking() && now - QuietSince() >= kPatience)
        return Loss::Silence;
    return Loss::None;
}

Liveness::Clock::duration Liveness::Left(Clock::time_point now) const
{
    const std::scoped_lock lock(m_lock);
    if (!Asking())
        return kPatience;
    auto deadline = QuietSince() + kPatience;
    if (m_owedSince)
        deadline = std::min(deadline, *m_owedSince + kPatience);
    return std::max<Clock::duration>(deadline - now, Clock::duration::zero());
}

void Liveness::Heard(Clock::time_point now)
{
    m_lastHeard = std::max(m_lastHeard, now);
    m_unanswered = false;
}
