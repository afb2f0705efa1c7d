#pragma once

#include <algorithm>
#include <chrono>

/// The pause before a crashed rack host is launched again.
///
/// The first relaunch comes at once. A rack host that keeps ending before it has run a while (one that
/// refuses to start because another copy runs, say) is launched again after pauses that double from a
/// second up to half a minute, so that it does not flood the computer with processes and the console
/// with reports. Once one has run a minute the count starts again.
class RelaunchPacing {
public:
    using Pause = std::chrono::milliseconds;

    static constexpr Pause kFirstPause = std::chrono::seconds(1);
    static constexpr Pause kLongestPause = std::chrono::seconds(30);
    /// Whatever ended a rack host that ran this long, it had started.
    static constexpr std::chrono::steady_clock::duration kSteadyRun = std::chrono::minutes(1);

    /// The pause before the launch that follows the end of a rack host that ran for `ran`.
    Pause AfterEnd(std::chrono::steady_clock::duration ran)
    {
        if (ran >= kSteadyRun)
            m_next = Pause::zero();
        const Pause pause = m_next;
        m_next = std::clamp(2 * pause, kFirstPause, kLongestPause);
        return pause;
    }

private:
    Pause m_next = Pause::zero();
};
