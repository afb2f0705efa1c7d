#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A console's folder, with a blank in its name, that holds the stand-in rack host's executable.
/// One at a time, made before the core and destroyed after it. It ends what it has let start.
class Installation {
public:
    Installation();
    ~Installation();

    std::string ConsoleExecutable() const;
    /// The current folder of a rack host that was launched in the console's folder.
    std::string ConsoleFolder() const;
    void RemoveRackHost();
    /// Leaves a file of the rack host's name that is no program.
    void SpoilRackHost();

    /// What those launched from now on do first: "started", "failed", "wait" or "mute".
    void SetOpening(const std::string& cue);
    /// Has another copy run, so that each one launched from now on ends at once with exit code 1.
    void LetNoneStart();

    int Launches() const;
    /// When each was launched, in order.
    std::vector<std::chrono::steady_clock::time_point> LaunchTimes() const;
    /// Of the one launched last.
    bool IsRunning() const;
    std::uint32_t ProcessId() const;
    /// Ends the one launched last from outside, and returns once it has ended.
    void Kill(std::uint32_t exitCode);
    /// Has the one launched last perform a cue of simulator/cues.h, as soon as it can.
    std::string Cue(const std::string& cue);
    /// While there is no core.
    void EndAll();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace support
