// What is asked of the rack host, each kind with the place for its answer.
#pragma once

#include "remotecontrol/requests/action.h"
#include "remotecontrol/wire_records.h"

#include <vector>

/// How much the host hears of a request.
enum class Reporting {
    All,
    ProgressOnly, ///< a step inside one of the host's operations
    Nothing,      ///< the library's own business
};

/// While a request is live, everything that can change in it is guarded by LiveRequests.
struct KCRemoteRequest : KCRemoteAction {
    explicit KCRemoteRequest(Action action, Mode mode = Mode::ReportLater,
                             Reporting reporting = Reporting::All)
        : KCRemoteAction(action, mode), reporting(reporting)
    {
    }

    void SetStatus(Status newStatus, int value);

    const Reporting reporting;

    /// An answer to it came in bytes that could not be read, so it cannot succeed.
    bool answerRefused = false;

    /// The number of the connection that it was sent on.
    unsigned connection = 0;
    /// A command that the rack host has accepted, and whose completion is awaited.
    bool accepted = false;
    /// Ended by the library, since no rack host could complete it any more.
    bool abandoned = false;

    // News that a waiting caller has not seen yet.
    bool signalled = false;
    std::vector<int> progress;
};

struct KCLoadSessionFromIPAddressRequest : KCRemoteRequest {
    explicit KCLoadSessionFromIPAddressRequest(std::string peer)
        : KCRemoteRequest(Action::LoadSessionFromIPAddress), peer(std::move(peer))
    {
    }

    const std::string peer;
};

struct KCSaveSessionRequest : KCRemoteRequest {
    KCSaveSessionRequest(std::string peer, std::string file, unsigned transferFlags)
        : KCRemoteRequest(Action::SaveSession), peer(std::move(peer)), file(std::move(file)),
          transferFlags(transferFlags)
    {
    }

    const std::string peer;
    const std::string file;
    const unsigned transferFlags;
};

inline constexpr int kNoSnapshot = -1;

/// A request that its caller waits for. The answer's start value, by default zero or empty, stands
/// when the rack host completes the request without giving one.
template <Action kAction, class Answer, int... kStartValue>
struct WaitedRequest : KCRemoteRequest {
    explicit WaitedRequest(Reporting reporting) : KCRemoteRequest(kAction, Mode::CallerWaits, reporting) {}

    Answer answer{kStartValue...};
};

using KCGetCurrentSnapshotNumberRequest = WaitedRequest<Action::GetCurrentSnapshotNumber, int, kNoSnapshot>;
using KCGetListOfPresetsRequest = WaitedRequest<Action::GetListOfPresets, AVAILABLE_PRESETS_INFO>;
using KCGetListOfSessionTemplatesRequest =
    WaitedRequest<Action::GetListOfSessionTemplates, SESSION_TEMPLATES_INFO>;
using KCGetListOfSnapshotsRequest = WaitedRequest<Action::GetListOfSnapshots, SNAPSHOTS_INFO>;
using KCGetMirroringModeRequest = WaitedRequest<Action::GetMirroringMode, int, RPX_MIRRORING_MODE_1>;
using KCGetOperationModeRequest = WaitedRequest<Action::GetOperationMode, int, RPX_OPERATION_MODE_0>;
using KCGetRackNameRequest = WaitedRequest<Action::GetRackName, std::string>;
using KCGetRacksInfoRequest = WaitedRequest<Action::GetRacksInfo, PX_RACKS_INFO>;
using KCGetSessionDirectoryPathRequest = WaitedRequest<Action::GetSessionDirectoryPath, std::string>;
using KCGetSessionDirtyStateRequest = WaitedRequest<Action::GetSessionDirtyState, bool>;
using KCGetSnapshotNameRequest = WaitedRequest<Action::GetSnapshotName, std::string>;
using KCGetViewModeRequest = WaitedRequest<Action::GetViewMode, int, RPX_VIEW_MODE_1>;
using KCMirrorStateRequest = WaitedRequest<Action::MirrorState, int, -1>;
