#pragma once

#include "platform/process.h"
#include "remotecontrol/launch/attention_window.h"
#include "remotecontrol/launch/launch_command.h"
#include "remotecontrol/launch/relaunch_pacing.h"
#include "remotecontrol/link/rack_host_link.h"

/// The rack host as a process: launching it, hearing of its start, and bringing it back after a crash.
///
/// A launched process is watched from its launch on, so that an end before its start report counts as
/// much as one after it; the report hands the watch on to the process that makes it. The watcher
/// launches the one that comes after a crash, once RelaunchPacing's pause is over.
class RackHostProcess {
public:
    /// `letGo` is to drop the link for good and stop discovery.
    RackHostProcess(CoreState& state, HostCallbacks& host, RackHostLink& link, AttentionWindow& attention,
                    std::function<void()> onAudioLost, std::function<void()> letGo);
    ~RackHostProcess() { Close(); }

    /// The first launch. An API result.
    int Start(LaunchSettings settings);

    /// The rack host's start report, in either mode. After one of a failed start, none is heard.
    void NotifyPraxitoneStarted(std::int64_t processId, int code);

    /// Joins the threads, then gives a rack host that has agreed to end the time to do so.
    /// Release has begun, and no start report can arrive any more.
    void Close();

private:
    using Clock = kvThread::Monitor::clock;

    /// Leaves the new process in m_process.
    int LaunchPraxitone(bool recover);
    void PraxitoneRPCInitializedThreadFunc();

    void ReportStart(bool recovered, int code);
    /// False, with the watch as it was, when the process that reports its start has already ended:
    /// its end is what counts. Else the reporter, if it can be watched, is the one to watch.
    bool TakeReporter(std::uint32_t processId, std::unique_ptr<platform::WatchedProcess>& reporter);
    void Watch(std::unique_ptr<platform::WatchedProcess> process);
    void StartWatcher();
    void StopWatcher();
    void PXProcessWatcherThreadFunc();
    void NotifyPXCrashed(bool crashed);
    /// The relaunch that is due, after its pause. False when there is nothing to watch: none was due,
    /// a stop came first, or the launch failed.
    bool Relaunch();

    CoreState& m_state;
    HostCallbacks& m_host;
    RackHostLink& m_link;
    AttentionWindow& m_attention;
    const std::function<void()> m_onAudioLost;
    const std::function<void()> m_letGo;
    LaunchSettings m_settings;

    kvThread::Worker m_startThread;

    // Guards the two processes, the relaunch and the start and stop of the watcher, which never takes
    // it: while it runs they are its own, and it puts the process that it launches in the place of the
    // one that crashed.
    kvThread::Monitor m_watchLock;
    std::unique_ptr<platform::WatchedProcess> m_process;
    Clock::time_point m_launchedAt;
    /// The last one whose end was handled. Held, so that its id cannot name another process.
    std::unique_ptr<platform::WatchedProcess> m_ended;
    /// Outlives a watcher that a start report stops during the pause, so that the next one launches.
    std::optional<Clock::time_point> m_relaunchAt;
    RelaunchPacing m_pacing;
    platform::WaitCancel m_cancel;
    kvThread::Worker m_watcher;
};
