#pragma once

#include "platform/process.h"
#include "remotecontrol/launch/attention_window.h"
#include "remotecontrol/launch/launch_command.h"
#include "remotecontrol/link/rack_host_link.h"

/// The rack host as a process: launching it, hearing of its start, and bringing it back after a crash.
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
    int LaunchPraxitone(bool recover);
    void PraxitoneRPCInitializedThreadFunc();

    void ReportStart(bool recovered, int code);
    void Watch(std::unique_ptr<platform::WatchedProcess> process);
    void StopWatcher();
    void PXProcessWatcherThreadFunc(platform::WatchedProcess& process);
    void NotifyPXCrashed(bool crashed);

    CoreState& m_state;
    HostCallbacks& m_host;
    RackHostLink& m_link;
    AttentionWindow& m_attention;
    const std::function<void()> m_onAudioLost;
    const std::function<void()> m_letGo;
    LaunchSettings m_settings;

    kvThread::Worker m_startThread;

    kvThread::Monitor m_watchLock; // guards the process and the start of its watcher, which never takes it
    std::unique_ptr<platform::WatchedProcess> m_process;
    kvThread::Worker m_watcher;
};
