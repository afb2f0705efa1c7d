#include "remotecontrol/link/notifier_server.h"

namespace {

constexpr std::size_t kMaxMessageLength = 102400;

} // namespace

NotifierServer::NotifierServer(bool ipv6) : m_server(ipv6 ? "::0" : "0.0.0.0", kMaxMessageLength) {}

int NotifierServer::Start(const std::function<rpc::Servant()>& makeServant)
{
    const std::scoped_lock lock(m_lock);
    if (!m_port)
        m_port = m_server.start(makeServant());
    return *m_port;
}

void NotifierServer::Stop()
{
    {
        const std::scoped_lock lock(m_lock);
        m_port = m_port.value_or(0);
    }
    m_server.stop();
}
