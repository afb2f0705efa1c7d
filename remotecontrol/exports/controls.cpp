// The exports for modes, audio and the console's controls.
#include "remotecontrol/exports/frame.h"

namespace {

/// The mode getters trace a second line with the mode, when they have got one: after a failure the
/// host's variable holds whatever the host left there.
int GetMode(const char* name, RPX_HANDLE core, int (KCRPCCore::*get)(int*), const char* label, int* pMode)
{
    const auto getAndTrace = [&](KCRPCCore& self, int* mode) {
        const int result = (self.*get)(mode);
        if (result == RPX_OK)
            DebugTrace("\n%s : Core Handle : %p, %s : %d", name, core, label, *mode);
        return result;
    };
    return Invoke(core, getAndTrace, pMode);
}

} // namespace

int RPX_CALL RPXSetOperationMode(RPX_HANDLE core, int operationMode)
{
    TRACE_EXPORT(", operationMode = %d", operationMode);
    if (operationMode != RPX_OPERATION_MODE_0 && operationMode != RPX_OPERATION_MODE_1)
        return RPX_BAD_ARGUMENT;
    return Invoke(core, &KCRPCCore::SetOperationMode, operationMode);
}

int RPX_CALL RPXGetOperationMode(RPX_HANDLE core, int* pOperationMode)
{
    TRACE_EXPORT(", pOperationMode = %p", Address(pOperationMode));
    return GetMode(__func__, core, &KCRPCCore::GetOperationMode, "Operation Mode", pOperationMode);
}

int RPX_CALL RPXSetViewMode(RPX_HANDLE core, const int* viewMode)
{
    const int mode = viewMode ? *viewMode : 0;
    TRACE_EXPORT(", viewMode = %d", mode);
    if (mode < RPX_VIEW_MODE_1 || mode > RPX_VIEW_MODE_3)
        return RPX_BAD_ARGUMENT;
    return Invoke(core, &KCRPCCore::SetViewMode, viewMode);
}

int RPX_CALL RPXGetViewMode(RPX_HANDLE core, int* pViewMode)
{
    TRACE_EXPORT(", pViewMode = %p", Address(pViewMode));
    return GetMode(__func__, core, &KCRPCCore::GetViewMode, "View Mode", pViewMode);
}

int RPX_CALL RPXSetMirroringMode(RPX_HANDLE core, int mirrorMode)
{
    TRACE_EXPORT(", mirrorMode = %d", mirrorMode);
    if (mirrorMode != RPX_MIRRORING_MODE_1 && mirrorMode != RPX_MIRRORING_MODE_2)
        return RPX_BAD_ARGUMENT;
    return Invoke(core, &KCRPCCore::SetMirroringMode, mirrorMode);
}

int RPX_CALL RPXGetMirroringMode(RPX_HANDLE core, int* pMirroringMode)
{
    TRACE_EXPORT(", pMirroringMode = %p", Address(pMirroringMode));
    return GetMode(__func__, core, &KCRPCCore::GetMirroringMode, "Mirror Mode", pMirroringMode);
}

int RPX_CALL RPXTurnAudioON(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::TurnAudioON);
}

int RPX_CALL RPXTurnAudioOFF(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::TurnAudioOFF);
}

int RPX_CALL RPXGiveConsoleChannelsInfo(RPX_HANDLE core,
                                        const RPX_CONSOLE_CHANNEL_NAMES* pConsoleChannelBatchInfo)
{
    TRACE_EXPORT(", pConsoleChannelBatchInfo = %p", Address(pConsoleChannelBatchInfo));
    return Invoke(core, &KCRPCCore::GiveConsoleChannelsInfo, pConsoleChannelBatchInfo);
}

int RPX_CALL RPXChangeControllerValue(RPX_HANDLE core, int delta)
{
    TRACE_EXPORT(", delta = %d", delta);
    if (delta == 0)
        return RPX_BAD_ARGUMENT;
    return Invoke(core, &KCRPCCore::ChangeControllerValue, delta);
}

int RPX_CALL RPXSwitchControllerValue(RPX_HANDLE core, RPX_BOOL value)
{
    return Invoke(core, [&](KCRPCCore& self) { return value ? self.SwitchControllerValue(true) : RPX_OK; });
}

int RPX_CALL RPXOwnPressAndSpinControl(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::OwnPressAndSpinControl);
}
