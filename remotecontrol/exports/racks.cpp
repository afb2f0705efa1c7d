// The exports for racks, plug-ins and presets.
#include "remotecontrol/exports/frame.h"

int RPX_CALL RPXGetRacksInfo(RPX_HANDLE core, RPX_RACKS_BATCH_INFO* pRacksBatchInfo)
{
    TRACE_EXPORT(", pRacksBatchInfo = %p", Address(pRacksBatchInfo));
    return Invoke(core, &KCRPCCore::GetRacksInfo, pRacksBatchInfo);
}

int RPX_CALL RPXGetRacksInfoEx(RPX_HANDLE core, RPX_RACKS_BATCH_INFO_EX* pRacksBatchInfoEx)
{
    TRACE_EXPORT(", pRacksBatchInfoEx = %p", Address(pRacksBatchInfoEx));
    return Invoke(core, &KCRPCCore::GetRacksInfoEx, pRacksBatchInfoEx);
}

int RPX_CALL RPXGetRackName(RPX_HANDLE core, int rackIndex, char* pRackName)
{
    TRACE_EXPORT(", rackIndex = %d, pRackName = %p", rackIndex, Address(pRackName));
    return Invoke(core, &KCRPCCore::GetRackName, rackIndex, pRackName);
}

int RPX_CALL RPXSetRackName(RPX_HANDLE core, int rackIndex, const char* pRackName)
{
    TRACE_EXPORT(", rackIndex = %d, pRackName = %s", rackIndex, Printable(pRackName));
    return Invoke(core, &KCRPCCore::SetRackName, rackIndex, pRackName);
}

int RPX_CALL RPXSetRackGain(RPX_HANDLE core, int rackIndex, int rackGainType, int gainValue)
{
    TRACE_EXPORT(", rackIndex = %d, rackGainType = %s, gainValue = %d", rackIndex,
                 rackGainType == RPX_GAIN_INPUT ? "Input" : "Output", gainValue);
    return Invoke(core, &KCRPCCore::SetRackGain, rackIndex, rackGainType, gainValue);
}

int RPX_CALL RPXSetRackState(RPX_HANDLE core, int rackIndex, int rackState, int stateValue,
                             const char* pCharValue)
{
    TRACE_EXPORT(", rackIndex = %d, rackState = %d, stateValue = %d, pCharValue = %s", rackIndex, rackState,
                 stateValue, OrEmpty(pCharValue));
    return Invoke(core, &KCRPCCore::SetRackState, rackIndex, rackState, stateValue, OrEmpty(pCharValue));
}

int RPX_CALL RPXShowRack(RPX_HANDLE core, int startingChannelIndex)
{
    TRACE_EXPORT(", startingChannelIndex = %d", startingChannelIndex);
    return Invoke(core, &KCRPCCore::ShowRack, startingChannelIndex);
}

int RPX_CALL RPXNavigateRack(RPX_HANDLE core, int direction)
{
    return Invoke(core, &KCRPCCore::NavigateRack, direction);
}

int RPX_CALL RPXBypassPlugin(RPX_HANDLE core, int rackIndex, int pluginIndex, RPX_BOOL bypassState)
{
    TRACE_EXPORT(", rackIndex = %d, pluginIndex = %d, bypassState = %d", rackIndex, pluginIndex,
                 bypassState != 0);
    return Invoke(core, &KCRPCCore::BypassPlugin, rackIndex, pluginIndex, bypassState);
}

int RPX_CALL RPXControlPluginParameter(RPX_HANDLE core, int rackIndex, int pluginIndex,
                                       const char* pluginFourCCCode, const char* paramIdentifier,
                                       double paramValue)
{
    TRACE_EXPORT(
        ", rackIndex = %d, pluginIndex = %d, pluginFourCCCode = %s, paramIdentifier = %s, paramValue = %f",
        rackIndex, pluginIndex, Printable(pluginFourCCCode), Printable(paramIdentifier), paramValue);
    return Invoke(core, &KCRPCCore::ControlPluginParameter, rackIndex, pluginIndex, pluginFourCCCode,
                  paramIdentifier, paramValue);
}

int RPX_CALL RPXShowPlugin(RPX_HANDLE core)
{
    DebugTrace("\n%s : Core Handle :%p,RPXShowPlugin", __func__, core);
    return Invoke(core, &KCRPCCore::ShowPlugin);
}

int RPX_CALL RPXNavigatePlugin(RPX_HANDLE core, int direction)
{
    return Invoke(core, &KCRPCCore::NavigatePlugin, direction);
}

int RPX_CALL RPXGetListOfPresets(RPX_HANDLE core, int rackIndex, int pluginIndex, int presetsSection,
                                 RPX_PRESETS_LIST* pPresetsList)
{
    TRACE_EXPORT(", rackIndex = %d, pluginIndex = %d, presetsSection = %d,         pPresetsList = %p",
                 rackIndex, pluginIndex, presetsSection, Address(pPresetsList));
    return Invoke(core, &KCRPCCore::GetListOfPresets, rackIndex, pluginIndex, presetsSection, pPresetsList);
}

int RPX_CALL RPXLoadPresetByIndex(RPX_HANDLE core, int rackIndex, int pluginIndex, int presetsSection,
                                  int presetIndex)
{
    TRACE_EXPORT(", rackIndex = %d, pluginIndex = %d, presetsSection = %d,         presetIndex = %d",
                 rackIndex, pluginIndex, presetsSection, presetIndex);
    return Invoke(core, &KCRPCCore::LoadPresetByIndex, rackIndex, pluginIndex, presetsSection, presetIndex);
}
