// The state of the rack host's units, of its mirror and of the link to it.
#include "remotecontrol/core/core.h"
#include "remotecontrol/debug_trace.h"
#include "remotecontrol/host/flat_records.h"

#include <utility>

namespace {

using Table = RPX_CALLBACK_TABLE;

/// By RPX_LINK_STATUS.
constexpr const char* kLinkStatusTexts[] = {"Disconnected", "Connected", "Connected After Crash",
                                            "Connected After Network Failure"};

/// The host's word for a state, with the peer noted for as long as it is mirrored to.
int TrackMirror(std::string& pendingPeer, const std::string& peer, int state)
{
    switch (state) {
    case kMirrorActive: pendingPeer = peer; return RPX_MIRROR_ACTIVE;
    case kMirrorEnded: pendingPeer.clear(); return RPX_MIRROR_ENDED;
    case kMirrorBroken: pendingPeer.clear(); return RPX_MIRROR_BROKEN;
    default: return state;
    }
}

/// The library's own removal of a mirror that it has reported broken.
class MirrorRemoval final : public WorkItem {
public:
    // Done when Run returns, so the queue keeps nothing of it.
    MirrorRemoval(KCRPCCore& core, std::string peer)
        : WorkItem(Action::RemoveMirror, Mode::CallerWaits), m_core(core), m_peer(std::move(peer))
    {
    }

    void Run() override { m_core.RemoveMirror(m_peer, /*internal=*/true); }

private:
    KCRPCCore& m_core;
    const std::string m_peer;
};

} // namespace

void KCRPCCore::ReportUnit(const char* reporter, StatusBlock::Word word, auto callback, bool on)
{
    DebugTrace("%s: %s", reporter, on ? "true" : "false");
    m_statusBlock.SetWord(word, on);
    m_host[callback](on);
}

void KCRPCCore::NotifyIOBoxStatus(bool on)
{
    ReportUnit("KCRPCCore::NotifyIOBoxStatus", &RPX_SYSTEM_STATUS::ioBox, &Table::ioBoxStatusNotifyProc, on);
}

void KCRPCCore::NotifyFGSStatus(bool on)
{
    ReportUnit("KCRPCCore::NotifyFGSStatus", &RPX_SYSTEM_STATUS::fgs, &Table::fgsStatusNotifyProc, on);
}

void KCRPCCore::NotifyAudioStatus(bool on)
{
    ReportUnit("KCRPCCore::NotifyAudioStatus", &RPX_SYSTEM_STATUS::audio, &Table::audioStatusNotifyProc, on);
}

void KCRPCCore::NotifyDAWStatus(bool on)
{
    ReportUnit("KCRPCCore::NotifyDAWStatus", &RPX_SYSTEM_STATUS::daw, &Table::dawStatusNotifyProc, on);
}

void KCRPCCore::NotifyMirrorStatus(const std::string& peer, int state)
{
    constexpr const char* reporter = "KCRPCCore::NotifyMirrorStatus";

    if (peer == m_linkStatus.Record().ipAddress) {
        DebugTrace("%s: [%s %d] It's Stage where PX broken mirror with itself", reporter, peer.c_str(),
                   state);
        return;
    }

    const int status =
        m_linkStatus.With([&](auto& fields) { return TrackMirror(fields.pendingMirrorPeer, peer, state); });
    if (const auto notify = m_host[&Table::mirrorStatusNotifyProc]) {
        DebugTrace("%s: [%s %d]", reporter, peer.c_str(), status);
        notify(peer.c_str(), status);
    }
    if (status == RPX_MIRROR_BROKEN)
        NotifySessionRequireSync(peer, true);
}

void KCRPCCore::GivePraxitoneMachineStatus(const PX_CONNECTION_STATUS& status)
{
    // Only a link that the library holds carries calls: a rack host that calls itself connected
    // while there is none, after its goodbye say, would have the console call into nothing.
    if (status.connected && !m_link.IsUp())
        return;
    m_linkStatus.With([&](auto& fields) { FillConnectionStatus(status, &fields.record); });
    NotifyPXConnectionStatus(status.connected ? RPX_CONNECTED : RPX_DISCONNECTED);
}

void KCRPCCore::NotifyPXConnectionStatus(int status)
{
    const RPX_CONNECTION_STATUS record = m_linkStatus.Record();
    DebugTrace("%s: IP Address : [%s], Port : [%d], Port for Mirroring : [%d], Status : [%s]",
               "KCRPCCore::NotifyPXConnectionStatus", record.ipAddress, record.port, record.mirroringPort,
               kLinkStatusTexts[status]);
    if (!m_host[&Table::praxitoneConnectionStatusProc])
        return;

    m_linkStatus.With([&](auto& fields) { fields.record.status = status; });
    if (status == RPX_DISCONNECTED)
        ReportLinkLost();
    // Read anew: those steps take time, and stale news must not be the host's last.
    m_host.ReportConnectionStatus(m_linkStatus.Record());
    if (status != RPX_DISCONNECTED)
        RemoveLostMirror();
}

void KCRPCCore::ReportLinkLost()
{
    NotifyIOBoxStatus(false);
    NotifyFGSStatus(false);
    NotifyDAWStatus(false);
    NotifyAudioStatus(false);

    const std::string peer = m_linkStatus.With([](auto& fields) {
        if (!fields.pendingMirrorPeer.empty())
            fields.peerToRemove = fields.pendingMirrorPeer;
        return fields.pendingMirrorPeer;
    });
    if (!peer.empty())
        NotifyMirrorStatus(peer, kMirrorBroken);
}

// The host has been told that the mirror broke, but the rack host may still be running it. The
// removal first asks the rack host, which may be unable to answer until the call that brought this
// news has returned: so it runs on the work queue's thread, where it awaits its turn behind any call
// of the console's, and this one moves on.
void KCRPCCore::RemoveLostMirror()
{
    std::string peer = m_linkStatus.With([](auto& fields) { return std::exchange(fields.peerToRemove, {}); });
    if (!peer.empty())
        Post(std::make_unique<MirrorRemoval>(*this, std::move(peer)));
}
