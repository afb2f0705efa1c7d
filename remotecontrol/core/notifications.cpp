// The rack host's news, passed on to the host. A callback's trace line goes only with the callback.
#include "remotecontrol/core/core.h"
#include "remotecontrol/debug_trace.h"
#include "remotecontrol/host/flat_records.h"

namespace {

using Table = RPX_CALLBACK_TABLE;

// What NotifyRemoteOperation carries.
constexpr int kSessionLoaded = 6;
constexpr int kImportSession = 7;
constexpr int kCloseConsole = 8;
constexpr int kNeedsAttention = 9;
constexpr int kTempoRequest = 704;

constexpr int kNewSession = 601;
constexpr int kLoadSession = 602;
constexpr int kImportStarted = 701;
constexpr int kImportCompleted = 702;

constexpr const char* kSessionTag = "KCPX_RC_NOTIFY_PARAM_SESSION_LOADED";
constexpr const char* kImportTag = "KCPX_RC_NOTIFY_PARAM_IMPORT_SESSION_STARTED";

struct SessionEvent {
    int operation;
    int parameter;
    const char* operationTag;
    const char* eventTag;
    decltype(Table::sessionLoadedNotifyProc) Table::*callback;
    int event;
};

constexpr SessionEvent kSessionEvents[] = {
    {kSessionLoaded, kNewSession, kSessionTag, "PX_NEW_SESSION", &Table::sessionLoadedNotifyProc,
     RPX_SESSION_NEW},
    {kSessionLoaded, kLoadSession, kSessionTag, "PX_LOAD_SESSION", &Table::sessionLoadedNotifyProc,
     RPX_SESSION_LOADED},
    {kImportSession, kImportStarted, kImportTag, "PX_IMPORT_SESSION_STARTED", &Table::importSessionNotifyProc,
     RPX_IMPORT_STARTED},
    {kImportSession, kImportCompleted, kImportTag, "PX_IMPORT_SESSION_COMPLETED",
     &Table::importSessionNotifyProc, RPX_IMPORT_COMPLETED},
};

struct Wish {
    int operation;
    const char* tag;
    decltype(Table::closeConsoleNotifyProc) Table::*callback;
};

constexpr Wish kWishes[] = {
    {kCloseConsole, "KCPX_RC_NOTIFY_CLOSE_CONSOLE", &Table::closeConsoleNotifyProc},
    {kNeedsAttention, "KCPX_RC_NOTIFY_PRAXITONE_NEEDS_ATTENTION", &Table::praxitoneNeedsAttentionNotifyProc},
    {kTempoRequest, "KCPX_RC_NOTIFY_TEMPO_REQUEST", &Table::tempoRequestProc},
};

} // namespace

void KCRPCCore::NotifyRemoteOperation(int operation, int parameter)
{
    constexpr const char* reporter = "KCRPCCore::NotifyRemoteOperation";

    if (operation == kSessionLoaded && parameter == kLoadSession)
        m_state.SetAttention(false);

    for (const SessionEvent& row : kSessionEvents) {
        if (const auto notify = m_host[row.callback];
            notify && row.operation == operation && row.parameter == parameter) {
            DebugTrace("%s: [%s %s]", reporter, row.operationTag, row.eventTag);
            notify(row.event);
        }
    }
    for (const Wish& row : kWishes) {
        if (const auto notify = m_host[row.callback]; notify && row.operation == operation) {
            DebugTrace("%s: [%s]", reporter, row.tag);
            notify();
        }
    }
}

void KCRPCCore::NotifySessionOrSnapshotDirty(bool first, bool second)
{
    if (const auto notify = m_host[&Table::sessionOrSnapshotDirtyNotifyProc]) {
        DebugTrace("%s: %s", "KCRPCCore::NotifySessionOrSnapshotDirty", second ? "true" : "false");
        notify(first, second);
    }
}

void KCRPCCore::NotifyProgress(int progress)
{
    if (const auto notify = m_host[&Table::progressProc]) {
        DebugTrace("%s: %d", "KCRPCCore::NotifyProgress", progress);
        notify(progress);
    }
}

void KCRPCCore::NotifySyncStatus(int status)
{
    if (const auto notify = m_host[&Table::syncStatusNotifyProc]) {
        DebugTrace("%s: %s", "KCRPCCore::NotifySyncStatus", status != 0 ? "true" : "false");
        notify(status);
    }
}

void KCRPCCore::NotifySessionRequireSync(const std::string& name, bool require)
{
    if (const auto notify = m_host[&Table::sessionRequireSyncNotifyProc]) {
        DebugTrace("%s, require=%d", "KCRPCCore::NotifySessionRequireSync", require);
        notify(name.c_str(), require);
    }
}

void KCRPCCore::NotifyPressAndSpinControlOwnership(int owner)
{
    if (const auto notify = m_host[&Table::pressAndSpinControlOwnershipProc]) {
        DebugTrace("%s [owner %d]", "KCRPCCore::NotifyPressAndSpinControlOwnership", owner);
        notify(owner);
    }
}

void KCRPCCore::NotifyRacksConfigChanged(const PX_RACKS_INFO& racks)
{
    const auto notify = m_host[&Table::racksConfigChangedNotifyProc];
    if (!notify)
        return;

    DebugTrace("%s", "KCRPCCore::NotifyRacksConfigChanged");
    RPX_RACKS_BATCH_INFO flat;
    FillRacksInfo(racks.racks, &flat);
    DebugTrace("Nos of Racks %d", flat.count);
    for (const RPX_RACK_INFO& rack : std::span(flat.racks, flat.count <= RPX_MAX_RACKS ? flat.count : 0))
        DebugTrace("\nRack Index %d, Rack Name : %s, Rack starting Input channel Index : %d", rack.index,
                   rack.name, rack.startingInputChannel);
    notify(&flat);
}

void KCRPCCore::NotifyRacksConfigChangedEx(const PX_RACKS_INFO& racks, int first, int second)
{
    if (const auto notify = m_host[&Table::racksConfigChangedNotifyExProc]) {
        DebugTrace("%s", "KCRPCCore::NotifyRacksConfigChangedEx");
        RPX_RACKS_BATCH_INFO_EX flat;
        FillRacksInfoEx(racks.racks, &flat);
        notify(&flat, first, second);
    }
}
