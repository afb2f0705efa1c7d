// Operations on mirroring: a peer is sent the session, comes in step, and is then mirrored to.
#include "remotecontrol/core/road.h"

namespace {

constexpr unsigned kTransferToActiveMirror = 1;
constexpr unsigned kTransferInRemoteMode = 2;

} // namespace

int KCRPCCore::SetMirroringMode(int mode)
{
    return Command(Action::SetMirroringMode, {"KCRPCCore::SetMirroringMode", "SetMirroringMode"},
                   I_KCRPCHandler::SetMirroringMode, mode);
}

int KCRPCCore::GetMirroringMode(int* mode)
{
    return Query<KCGetMirroringModeRequest>({"KCRPCCore::GetMirroringMode", "GetMirroringMode"}, Into(mode),
                                            I_KCRPCHandler::GetMirroringMode);
}

int KCRPCCore::PrepareForSessionTransfer(const std::string& peer, int mirroringPort,
                                         const std::string& tempFile)
{
    return Admitted([&]() -> int {
        const bool remote = !m_state.Get().launchMode;
        if (remote && tempFile.empty())
            return RPX_BAD_ARGUMENT;

        // A state that could not be had says nothing of the peer, and a save with the wrong flags
        // would send it a session as to a mirror that it is not, or as to one that it is.
        int state = kMirrorUnknown;
        if (!peer.empty()) {
            if (const int failure = GetMirrorState(peer, state))
                return failure;
        }
        const unsigned flags =
            (remote ? kTransferInRemoteMode : 0) | (state == kMirrorActive ? kTransferToActiveMirror : 0);
        return RealSaveSession(tempFile, false, flags, peer, mirroringPort);
    });
}

int KCRPCCore::SessionTransferComplete(const std::string& peer)
{
    return Admitted([&]() -> int {
        int state = kMirrorUnknown;
        if (const int failure = GetMirrorState(peer, state))
            return failure;
        if (state != kMirrorTransferring && state != kMirrorInStep)
            return RPX_WRONG_MIRROR_STATE;

        const int result = state == kMirrorInStep ? RPX_OK : SetMirrorState(peer, kMirrorInStep);
        ReportSessionSynced(peer);
        return result;
    });
}

int KCRPCCore::AddMirror(const std::string& peer, int port)
{
    return Admitted([&]() -> int {
        int state = kMirrorUnknown;
        if (const int failure = GetMirrorState(peer, state))
            return failure;
        if (state == kMirrorActive) {
            m_host.ReportCompletion("KCRPCCore::AddMirror", RPX_OK);
            return RPX_OK;
        }
        if (state != kMirrorInStep)
            return RPX_WRONG_MIRROR_STATE;
        return Send(std::make_shared<KCRemoteRequest>(Action::AddMirror),
                    {"KCRPCCore::AddMirror", "AddMirror"}, I_KCRPCHandler::AddMirror, peer, port);
    });
}

int KCRPCCore::RemoveMirror(const std::string& peer, bool internal)
{
    // The library's own removal waits for a call of the console's to end: given up, it would leave
    // the rack host running a mirror that the console has been told is broken.
    const auto turn = internal ? CoreState::Turn::Await : CoreState::Turn::TakeOrRefuse;
    return Admitted(turn, [&]() -> int {
        int state = kMirrorUnknown;
        if (const int failure =
                GetMirrorState(peer, state, internal ? Reporting::Nothing : Reporting::ProgressOnly))
            return failure;
        if (state != kMirrorActive) {
            if (!internal)
                m_host.ReportCompletion("KCRPCCore::RemoveMirror", RPX_OK);
            return RPX_OK;
        }
        const Reporting reporting = internal ? Reporting::Nothing : Reporting::All;
        return Send(std::make_shared<KCRemoteRequest>(Action::RemoveMirror, Mode::ReportLater, reporting),
                    {"KCRPCCore::RemoveMirror", "RemoveMirror"}, I_KCRPCHandler::RemoveMirror, peer);
    });
}

// A launched rack host shares its mirror table with us; a remote one has to be asked.
int KCRPCCore::GetMirrorState(const std::string& peer, int& state, Reporting reporting)
{
    if (const auto flags = m_state.Get(); flags.launchMode)
        return flags.started ? m_statusBlock.GetMirrorState(peer, state) : RPX_OK;
    return Fetch<KCMirrorStateRequest>(reporting, {"KCRPCCore::GetMirrorState", "GetMirrorState"},
                                       Into(&state), I_KCRPCHandler::GetVLMirrorState, peer);
}

int KCRPCCore::SetMirrorState(const std::string& peer, int state)
{
    if (const auto flags = m_state.Get(); flags.launchMode)
        return flags.started ? m_statusBlock.SetMirrorState(peer, state) : RPX_OK;
    return Send(std::make_shared<KCMirrorStateRequest>(Reporting::All),
                {"KCRPCCore::SetMirrorState", "SetMirrorState"}, I_KCRPCHandler::SetVLMirrorState, peer,
                state);
}

int KCRPCCore::ReportSessionSynced(const std::string& peer)
{
    NotifySessionRequireSync(peer, false);
    return RPX_OK;
}
