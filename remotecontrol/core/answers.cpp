// The rack host's answers. Each only stores its value; the UpdateStatus that follows completes the request.
#include "remotecontrol/core/core.h"
#include "remotecontrol/debug_trace.h"

#include <algorithm>

template <class Request>
void KCRPCCore::Give(RequestHandle handle, auto answer, const char* method, const char* complaint)
{
    try {
        m_requests.Give<Request>(handle, std::move(answer));
    } catch (...) {
        DebugTrace("\n%s : %s", method, complaint);
    }
}

void KCRPCCore::GiveRackName(RequestHandle handle, std::string name)
{
    Give<KCGetRackNameRequest>(handle, std::move(name), "KCRPCCore::GiveRackName",
                               "Could not Give Rack Name for Remote Request!");
}

void KCRPCCore::GiveOperationMode(RequestHandle handle, int mode)
{
    Give<KCGetOperationModeRequest>(handle, mode, "KCRPCCore::GiveOperationMode",
                                    "Could not Operation Mode for Remote Request!");
}

void KCRPCCore::GiveViewMode(RequestHandle handle, int mode)
{
    Give<KCGetViewModeRequest>(handle, mode, "KCRPCCore::GiveViewMode",
                               "Could not set View Mode for Remote Request!");
}

void KCRPCCore::GiveSnapshotName(RequestHandle handle, std::string name)
{
    Give<KCGetSnapshotNameRequest>(handle, std::move(name), "KCRPCCore::GiveSnapshotName",
                                   "Could not Give Snapshot Name for Remote Request!");
}

void KCRPCCore::GiveListOfSnapshots(RequestHandle handle, SNAPSHOTS_INFO snapshots)
{
    Give<KCGetListOfSnapshotsRequest>(handle, std::move(snapshots), "KCRPCCore::GiveListOfSnapshots",
                                      "Could not Give List Of Snapshots for Remote Request!");
}

void KCRPCCore::GiveMirroringMode(RequestHandle handle, int mode)
{
    Give<KCGetMirroringModeRequest>(handle, mode, "KCRPCCore::GiveMirroringMode",
                                    "Could not Give Mirroring Mode for Remote Request!");
}

void KCRPCCore::GiveRacksInfo(RequestHandle handle, PX_RACKS_INFO racks)
{
    Give<KCGetRacksInfoRequest>(handle, std::move(racks), "KCRPCCore::GiveRacksInfo",
                                "Could not Give List Of rack's state info for Remote Request!");
}

void KCRPCCore::GiveSessionDirectoryPath(RequestHandle handle, std::string path)
{
    std::ranges::replace(path, '/', '\\');
    Give<KCGetSessionDirectoryPathRequest>(handle, std::move(path), "KCRPCCore::GiveSessionDirectoryPath",
                                           "Could not Give Session Directory Path for Remote Request!");
}

void KCRPCCore::GiveListOfSessionTemplates(RequestHandle handle, SESSION_TEMPLATES_INFO templates)
{
    Give<KCGetListOfSessionTemplatesRequest>(handle, std::move(templates),
                                             "KCRPCCore::GiveListOfSessionTemplates",
                                             "Could not Give List Of Session Templates for Remote Request!");
}

void KCRPCCore::GivesessionDirtyState(RequestHandle handle, bool dirty)
{
    Give<KCGetSessionDirtyStateRequest>(handle, dirty, "KCRPCCore::GivesessionDirtyState",
                                        "Could not Give session dirty state for Remote Request!");
}

void KCRPCCore::GiveCurrentSnapshotNumber(RequestHandle handle, int number)
{
    Give<KCGetCurrentSnapshotNumberRequest>(handle, number, "KCRPCCore::GiveCurrentSnapshotNumber",
                                            "Could not Give current snapshot number for Remote Request!");
}

void KCRPCCore::GiveListOfPresets(RequestHandle handle, AVAILABLE_PRESETS_INFO presets)
{
    Give<KCGetListOfPresetsRequest>(handle, std::move(presets), "KCRPCCore::GiveListOfPresets",
                                    "Could not Give List Of Presets for Remote Request!");
}

void KCRPCCore::GiveVLMirrorState(RequestHandle handle, int state)
{
    Give<KCMirrorStateRequest>(handle, state, "KCRPCCore::GiveVLMirrorState", "GiveVLMirrorState failed");
}
