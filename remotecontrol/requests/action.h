#pragma once

#include "include/rpx.h"

/// What a request does. The numbers show in the trace; several are shared, and they are not method ids.
enum class Action {
    LoadSession = 0,
    LoadSessionFromIPAddress = 1,
    ShutdownPraxitone = 2,
    SaveSession = 3,
    NewSession = 4,
    RecallSnapshot = 6,
    SetOperationMode = 7,
    GetOperationMode = 8,
    SetViewMode = 9,
    GetViewMode = 10,
    SetRackName = 11,
    GetRackName = 12,
    ShowRack = 14,
    StoreSnapshot = 15,
    StoreSnapshotAs = 16,
    InsertSnapshot = 17,
    DeleteSnapshot = 18,
    MoveSnapshot = 19,
    DuplicateSnapshot = 20,
    HighlightSnapshot = 21,
    GiveConsoleChannelsInfo = 22,
    SetSnapshotName = 23,
    GetSnapshotName = 24,
    GetListOfSnapshots = 25,
    GetListOfSessionTemplates = 25,
    ChangeControllerValue = 26,
    SwitchControllerValue = 27,
    TurnAudioOnOff = 28,
    SetMirroringMode = 29,
    GetMirroringMode = 30,
    AddMirror = 31,
    RemoveMirror = 32,
    GetRacksInfo = 51,
    SetRackState = 57,
    SetPlugState = 59,
    GetSessionDirectoryPath = 65,
    NavigateRack = 66,
    NavigatePlugin = 67,
    DeleteSession = 68,
    RenameSession = 69,
    ShowPlugin = 71,
    GetSessionDirtyState = 72,
    GetCurrentSnapshotNumber = 74,
    ControlPluginParameter = 75,
    GetListOfPresets = 76,
    LoadPresetByIndex = 77,
    MirrorState = 78,
    RecoverLastKnownGoodState = 80,
    OwnPressAndSpinControl = 81,
};

/// As the rack host sends it; it may send other values, which mean nothing.
enum class Status { Started = 0, InProgress = 1, Done = 2 };

constexpr bool IsProgress(Status status)
{
    return status == Status::Started || status == Status::InProgress;
}

enum class Mode { ReportLater = 0, CallerWaits = 1 };

struct KCRemoteAction {
    KCRemoteAction(Action action, Mode mode) : action(action), mode(mode) {}
    virtual ~KCRemoteAction() = default;

    const Action action;
    const Mode mode;
    Status status = Status::Started;
    /// The API result once done; before that, the rack host's progress value.
    int result = RPX_OK;
};
