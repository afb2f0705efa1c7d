// The core's life.
#include "remotecontrol/core/road.h"
#include "remotecontrol/debug_trace.h"

#include <limits>

KCRPCCore::KCRPCCore(const RPX_CALLBACK_TABLE& callbacks, void* hostContext, StartupSettings settings)
    : KCRPCBase(settings.discovery.ipv6), m_settings(std::move(settings)), m_host(callbacks, hostContext),
      m_discovery(m_settings.discovery),
      m_link(*this, m_linkStatus,
             {m_settings.discovery.ipv6, m_settings.discovery.adapterName, m_settings.discovery.consoleName}),
      m_attention(m_state, m_host),
      m_process(
          m_state, m_host, m_link, m_attention, [this] { NotifyAudioStatus(false); },
          [this] {
              m_link.GiveUp(); // first, because it may start discovery
              StopDiscovery();
          })
{
}

// Each step ends what could set a later one going again.
KCRPCCore::~KCRPCCore()
{
    m_state.BeginRelease();
    StopWork();
    m_link.Close(); // before the server, whose servant may be connecting
    m_server.Stop();
    m_discovery.StopDiscovery();
    m_process.Close();
    m_attention.Close();

    // Nothing else can end a command now. On the releasing thread, which alone passes the closed
    // gate, each that still waits ends as it would with the link.
    EndCommandsSentBefore(std::numeric_limits<Connection::Number>::max());
}

void KCRPCCore::Init(bool launchMode, const std::string& redirectionPath)
{
    m_state.Initialise(launchMode);
    if (!m_statusBlock.Open())
        throw int{RPX_INTERNAL_ERROR};

    if (launchMode) {
        LaunchSettings launch = m_settings.launch;
        launch.redirectionPath = redirectionPath;
        if (const int failure = m_process.Start(std::move(launch)))
            throw failure;
        return;
    }

    StartDiscovery();
    const KCConnectionSettings& known = m_settings.connection;
    if (!known.address.empty() && known.port > 0)
        m_link.StartRetryConnectThread(known.address, known.port);
}

int KCRPCCore::StartNotifierServer()
{
    return m_server.Start([this] { return MakeServant(); });
}

bool KCRPCCore::BeginRelease()
{
    constexpr std::chrono::seconds callbackPatience{5};

    return CanRelease() &&
           m_host.Gate().Close(callbackPatience, [this] { return m_state.TryBeginRelease(m_link.IsUp()); });
}

int KCRPCCore::ShutdownPraxitone()
{
    return Command(Action::ShutdownPraxitone, {"KCRPCCore::ShutdownPraxitone", "ShutdownPraxitone"},
                   I_KCRPCHandler::ShutdownPraxitone);
}

int KCRPCCore::GetSystemStatus(RPX_SYSTEM_STATUS* status)
{
    if (const int refusal = CheckState())
        return refusal;
    if (!m_state.Get().started) {
        *status = {RPX_UNIT_NOT_STARTED, RPX_UNIT_NOT_STARTED, RPX_UNIT_NOT_STARTED, RPX_UNIT_NOT_STARTED};
        return RPX_OK;
    }

    const int result = m_statusBlock.ReadWords(*status);
    if (result != RPX_OK)
        DebugTrace("\nCould not acquire lock on shared memory!");
    return result;
}

void KCRPCCore::WriteConfig(const std::string& address, int port)
{
    if (!m_state.Get().launchMode)
        ::WriteConfig(m_settings.dataPath, address, port);
}

// There is nothing to announce without the server.
void KCRPCCore::StartDiscovery()
{
    m_discovery.StartDiscovery(StartNotifierServer());
}
