// Operations on racks, their plug-ins and presets.
#include "remotecontrol/core/road.h"

namespace {

constexpr int kAllRacks = -1;
constexpr int kRackStateGain = 13;
constexpr int kPlugStateBypass = 1;

} // namespace

int KCRPCCore::GetRacksInfo(RPX_RACKS_BATCH_INFO* racks)
{
    const auto take = [&](const auto& answer) { FillRacksInfo(answer.racks, racks); };
    return Query<KCGetRacksInfoRequest>({"KCRPCCore::GetRacksInfo", "GetRacksInfo"}, take,
                                        I_KCRPCHandler::GetRacksInfo, kAllRacks);
}

int KCRPCCore::GetRacksInfoEx(RPX_RACKS_BATCH_INFO_EX* racks)
{
    const auto take = [&](const auto& answer) { FillRacksInfoEx(answer.racks, racks); };
    return Query<KCGetRacksInfoRequest>({"KCRPCCore::GetRacksInfoEx", "GetRacksInfo"}, take,
                                        I_KCRPCHandler::GetRacksInfo, kAllRacks);
}

int KCRPCCore::GetRackName(int rackIndex, char* name)
{
    return Query<KCGetRackNameRequest>({"KCRPCCore::GetRackName", "GetRackName"},
                                       IntoText(name, RPX_NAME_SIZE), I_KCRPCHandler::GetRackName, rackIndex);
}

int KCRPCCore::SetRackName(int rackIndex, const std::string& name)
{
    return Command(Action::SetRackName, {"KCRPCCore::SetRackName", "SetRackName"},
                   I_KCRPCHandler::SetRackName, rackIndex, name);
}

int KCRPCCore::SetRackGain(int rackIndex, int gainType, int gain)
{
    return Command(Action::SetRackState, {"KCRPCCore::SetRackGain", "SetRackGain"},
                   I_KCRPCHandler::SetRackState, rackIndex, kRackStateGain, gain,
                   gainType == RPX_GAIN_INPUT ? "Input_Gain" : "Output_Gain");
}

int KCRPCCore::SetRackState(int rackIndex, int state, int value, const std::string& text)
{
    return Command(Action::SetRackState, {"KCRPCCore::SetRackState", "SetRackState"},
                   I_KCRPCHandler::SetRackState, rackIndex, state, value, text);
}

int KCRPCCore::ShowRack(int startingChannelIndex)
{
    return Command(Action::ShowRack, {"KCRPCCore::ShowRack", "ShowRack"},
                   I_KCRPCHandler::ShowRackByStartingChannelIndex, startingChannelIndex);
}

int KCRPCCore::NavigateRack(int direction)
{
    return Command(Action::NavigateRack, {"KCRPCCore::NavigateRack", "NavigateRack"},
                   I_KCRPCHandler::NavigateRack, direction);
}

int KCRPCCore::BypassPlugin(int rackIndex, int pluginIndex, RPX_BOOL bypass)
{
    return Command(Action::SetPlugState, {"KCRPCCore::BypassPlugin", "SetPlugState"},
                   I_KCRPCHandler::SetPlugState, rackIndex, pluginIndex, kPlugStateBypass, int{bypass});
}

int KCRPCCore::ControlPluginParameter(int rackIndex, int pluginIndex, const std::string& fourCC,
                                      const std::string& parameter, double value)
{
    return Command(Action::ControlPluginParameter,
                   {"KCRPCCore::ControlPluginParameter", "ControlPluginParameter"},
                   I_KCRPCHandler::ControlPluginParameter, rackIndex, pluginIndex, fourCC, parameter, value);
}

int KCRPCCore::ShowPlugin()
{
    return Command(Action::ShowPlugin, {"KCRPCCore::ShowPlugin", "ShowPlugin"}, I_KCRPCHandler::ShowPlugin);
}

int KCRPCCore::NavigatePlugin(int direction)
{
    return Command(Action::NavigatePlugin, {"KCRPCCore::NavigatePlugin", "NavigatePlugin"},
                   I_KCRPCHandler::NavigatePlugin, direction);
}

int KCRPCCore::GetListOfPresets(int rackIndex, int pluginIndex, int section, RPX_PRESETS_LIST* presets)
{
    const auto take = [&](const auto& answer) { FillPresetNameList(answer.names, presets); };
    return Query<KCGetListOfPresetsRequest>({"KCRPCCore::GetListOfPresets", "GetListOfPresets"}, take,
                                            I_KCRPCHandler::GetListOfPresets, rackIndex, pluginIndex,
                                            section);
}

int KCRPCCore::LoadPresetByIndex(int rackIndex, int pluginIndex, int section, int presetIndex)
{
    return Command(Action::LoadPresetByIndex, {"KCRPCCore::LoadPresetByIndex", "LoadPresetByIndex"},
                   I_KCRPCHandler::LoadPresetByIndex, rackIndex, pluginIndex, section, presetIndex);
}
