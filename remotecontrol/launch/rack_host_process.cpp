#include "remotecontrol/launch/rack_host_process.h"

#include "remotecontrol/debug_trace.h"
#include "remotecontrol/launch/listening_port.h"

namespace {

constexpr std::chrono::seconds kShutdownPatience{10};
constexpr std::chrono::milliseconds kAtOnce{0};

// The start report of a rack host that could not start.
constexpr std::int64_t kNoProcess = 0;
constexpr int kStartFailedCode = -2;

constexpr int kCrashCode = -1;

constexpr const char* kStartReporter = "KCRPCCore::NotifyPraxitoneStarted";

void ReportCrashState(HostCallbacks& host, const char* reporter, const char* tag, int state, int code)
{
    if (const auto crashRecovery = host[&RPX_CALLBACK_TABLE::crashRecoveryNotifyProc]) {
        DebugTrace("%s: [%s %d]", reporter, tag, code);
        crashRecovery(state, code);
    }
}

int CreateRackHost(const LaunchSettings& settings, bool recover,
                   std::unique_ptr<platform::WatchedProcess>& process)
{
    const std::string folder = GetHostModuleDirectory();
    const std::string executable = RackHostExecutable(folder);
    if (const platform::Error error = platform::CheckProgramExists(executable)) {
        DebugTrace("_access failed. Error code : %ld", static_cast<long>(error));
        DebugTrace("%s", executable.c_str());
        return RPX_EXECUTABLE_MISSING;
    }

    ResetListeningPortValue();
    platform::Error error = platform::kSuccess;
    process =
        platform::WatchedProcess::Launch(RackHostCommandLine(executable, settings, recover), folder, error);
    if (!process) {
        DebugTrace("CreateProcess failed. Error code : %ld", static_cast<long>(error));
        return RPX_INTERNAL_ERROR;
    }
    return RPX_OK;
}

} // namespace

RackHostProcess::RackHostProcess(CoreState& state, HostCallbacks& host, RackHostLink& link,
                                 AttentionWindow& attention, std::function<void()> onAudioLost,
                                 std::function<void()> letGo)
    : m_state(state), m_host(host), m_link(link), m_attention(attention),
      m_onAudioLost(std::move(onAudioLost)), m_letGo(std::move(letGo))
{
}

int RackHostProcess::Start(LaunchSettings settings)
{
    if (!settings.IsSafe())
        return RPX_BAD_ARGUMENT;
    m_settings = std::move(settings);

    m_attention.Open();
    if (!CreateListeningPortValue())
        return RPX_REGISTRY_FAILED;

    // A start report waits for the lock, and so finds the process watched.
    const std::scoped_lock lock(m_watchLock);
    const int result = LaunchPraxitone(false);
    if (result == RPX_OK)
        StartWatcher();
    return result;
}

void RackHostProcess::NotifyPraxitoneStarted(std::int64_t processId, int code)
{
    // Calls answer RPX_NOT_INITIALIZED for good after a failed start, so nothing that follows may
    // suggest that the handle could work again: no link is made or reported, no start heard.
    if (m_state.Get().startFailed)
        return;
    if (processId == kNoProcess && code == kStartFailedCode) {
        Watch(nullptr); // it is to end by itself, which is no crash
        m_state.RackHostFailedToStart();
        m_letGo();
        m_host.ReportCompletion(kStartReporter, RPX_START_FAILED);
        return;
    }
    if (!m_state.Get().launchMode) {
        ReportStart(m_state.RackHostStarted(), code);
        return;
    }

    // Nothing is watched while the host is told, so that it hears of the start before any end, which the
    // watch then notices.
    std::unique_ptr<platform::WatchedProcess> reporter;
    if (!TakeReporter(static_cast<std::uint32_t>(processId), reporter))
        return;
    ReportStart(m_state.RackHostStarted(), code);
    Watch(std::move(reporter));
}

void RackHostProcess::Close()
{
    const std::scoped_lock lock(m_watchLock);
    StopWatcher(); // first, because it starts the other
    m_startThread.stop();

    if (m_process && m_state.Get().shutDown)
        m_process->WaitFor(kShutdownPatience);
    m_process = nullptr;
    m_ended = nullptr;
}

int RackHostProcess::LaunchPraxitone(bool recover)
{
    if (!m_state.BeginLaunch())
        return RPX_NOT_INITIALIZED;

    m_launchedAt = Clock::now();
    int result = CreateRackHost(m_settings, recover, m_process);
    if (result == RPX_OK && !m_startThread.start([this] { PraxitoneRPCInitializedThreadFunc(); }))
        result = RPX_INTERNAL_ERROR;
    if (result != RPX_OK)
        m_state.LaunchFailed();
    return result;
}

void RackHostProcess::PraxitoneRPCInitializedThreadFunc()
{
    // Without a time limit: the process's end stops it.
    const int port = WaitForListeningPort(m_startThread);
    // The change first: a stop that comes later than this look is followed by a newer one.
    const auto change = m_link.BeginChange();
    if (!m_startThread.stop_requested())
        m_link.ConnectToLaunched(change, port, m_settings.consoleType);
}

void RackHostProcess::ReportStart(bool recovered, int code)
{
    if (recovered)
        ReportCrashState(m_host, kStartReporter, "PX_RECOVERED_AFTER_CRASH", RPX_RECOVERED, code);
    else
        m_host.ReportCompletion(kStartReporter, RPX_OK);
}

bool RackHostProcess::TakeReporter(std::uint32_t processId,
                                   std::unique_ptr<platform::WatchedProcess>& reporter)
{
    const std::scoped_lock lock(m_watchLock);
    StopWatcher();
    // The process that reports itself is the one to watch: the launched one may only have started it.
    const bool watched = m_process && m_process->Id() == processId;
    reporter = watched ? std::move(m_process) : platform::WatchedProcess::Open(processId);
    // A report that was on its way when the rack host ended.
    if (reporter ? reporter->WaitFor(kAtOnce) : m_ended && m_ended->Id() == processId) {
        if (watched)
            m_process = std::move(reporter);
        StartWatcher();
        return false;
    }
    m_process = nullptr;
    return true;
}

void RackHostProcess::Watch(std::unique_ptr<platform::WatchedProcess> process)
{
    const std::scoped_lock lock(m_watchLock);
    StopWatcher();
    // A rack host that has reported its start, or its failure to start, is not to be replaced.
    m_relaunchAt.reset();
    m_process = std::move(process);
    StartWatcher();
}

void RackHostProcess::StartWatcher()
{
    // Without its cancel no wait could be ended, and so the process is left unwatched.
    if ((m_process || m_relaunchAt) && m_cancel)
        m_watcher.start([this] { PXProcessWatcherThreadFunc(); });
}

void RackHostProcess::StopWatcher()
{
    m_watcher.request_stop();
    m_cancel.Set();
    m_watcher.stop();
    m_cancel.Reset();
}

void RackHostProcess::PXProcessWatcherThreadFunc()
{
    // After a crash, the process that is launched in its place.
    while (m_process || Relaunch()) {
        if (const platform::Error error = m_process->Wait(m_cancel))
            DebugTrace("Failed to wait on Praxitone executable. Error code: %ld", static_cast<long>(error));
        if (m_watcher.stop_requested())
            return;

        m_ended = std::move(m_process);
        const bool crashed = m_ended->ExitCode().value_or(0) != 0;
        if (crashed)
            m_onAudioLost();
        NotifyPXCrashed(crashed);
    }
}

bool RackHostProcess::Relaunch()
{
    if (!m_relaunchAt ||
        !m_watcher.sleep(std::chrono::ceil<std::chrono::milliseconds>(*m_relaunchAt - Clock::now())))
        return false;
    m_relaunchAt.reset();
    LaunchPraxitone(true);
    return m_process != nullptr;
}

void RackHostProcess::NotifyPXCrashed(bool crashed)
{
    const auto ran = Clock::now() - m_launchedAt;
    m_state.RackHostEnded();
    m_startThread.request_stop();
    m_link.BeginChange();
    m_startThread.stop();
    if (!crashed)
        return;

    ReportCrashState(m_host, "KCRPCCore::NotifyPXCrashed", "PX_CRASHED", RPX_CRASHED, kCrashCode);
    m_state.SetAttention(true);
    m_attention.Open();
    m_relaunchAt = Clock::now() + m_pacing.AfterEnd(ran);
}
