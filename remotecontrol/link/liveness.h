#pragma once

#include "foundation/threads/monitor.h"

#include <algorithm>
#include <chrono>
#include <optional>

/// What the console has heard from the rack host over one connection, and whether that adds up to a
/// rack host that is gone. The whole rule of the link's life is here; the rest only acts on it.
///
/// Heard is anything that comes from the rack host: the reply to a call or a ping, whatever it says,
/// and any call back, of any kind and for any request. The rack host is gone when, for a call's
/// time-out:
/// - it has had something to answer, and nothing at all has been heard from it since the later of
///   the last thing heard and the moment it was asked while it had nothing to answer. A getter that
///   waits for its answer keeps it asked, so the silence runs on from one call to the next however
///   busy the console keeps it, and a call that has run out of time leaves it asked; a console that
///   asks nothing for a while does not count against it;
/// - or it has taken something that only a call back answers (a getter, or a greeting that is to
///   show the way back open) and no call back of any kind has come since: its calls no longer reach
///   the console, though its replies do.
/// A rack host that is merely slow is heard within that time: its reply, a progress report, or a late
/// answer all count.
class Liveness {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPatience{10000};

    enum class Loss { None, Silence, CallBacks };

    explicit Liveness(Clock::time_point now) : m_lastHeard(now) {}

    // Each takes the time at which it happens.
    /// A call or ping goes out.
    void Asked(Clock::time_point now = Clock::now());
    /// It has ended: with the rack host's reply, or with nothing heard.
    void Ended(bool heard, Clock::time_point now = Clock::now());
    /// The rack host called the console.
    void CalledBack(Clock::time_point now = Clock::now());
    /// A call that went out at `sent` has been taken, and only a call back can answer it.
    void Owe(Clock::time_point sent, Clock::time_point now = Clock::now());

    /// Whether something taken waits for its call back.
    bool Owed() const;
    Loss Lost(Clock::time_point now = Clock::now()) const;
    /// How long the rack host may still stay silent before it counts as lost, were a call to go out
    /// now. Never below zero.
    Clock::duration Left(Clock::time_point now = Clock::now()) const;

private:
    mutable kvThread::Monitor m_lock;
    int m_asked = 0;           ///< calls and pings under way
    bool m_unanswered = false; ///< a call has ended with nothing heard, and nothing has been since
    Clock::time_point m_lastHeard;
    std::optional<Clock::time_point> m_lastCallBack;
    std::optional<Clock::time_point> m_owedSince; ///< when the first thing still unanswered was taken
    Clock::time_point m_askedSince;               ///< when it was last asked with nothing to answer

    bool Asking() const { return m_asked > 0 || m_unanswered || m_owedSince; }
    void Heard(Clock::time_point now);
    /// Where its silence runs from.
    Clock::time_point QuietSince() const { return std::max(m_lastHeard, m_askedSince); }
};
