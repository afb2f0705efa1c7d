// Operations on the rack host's modes, its audio and the console's controls.
#include "remotecontrol/core/road.h"

int KCRPCCore::SetOperationMode(int mode)
{
    return Command(Action::SetOperationMode, {"KCRPCCore::SetOperationMode", "SetOperationMode"},
                   I_KCRPCHandler::SetOperationMode, mode);
}

int KCRPCCore::GetOperationMode(int* mode)
{
    return Query<KCGetOperationModeRequest>({"KCRPCCore::GetOperationMode", "GetOperationMode"}, Into(mode),
                                            I_KCRPCHandler::GetOperationMode);
}

int KCRPCCore::SetViewMode(const int* mode)
{
    return Command(Action::SetViewMode, {"KCRPCCore::SetViewMode", "SetViewMode"},
                   I_KCRPCHandler::SetViewMode, *mode);
}

int KCRPCCore::GetViewMode(int* mode)
{
    return Query<KCGetViewModeRequest>({"KCRPCCore::GetViewMode", "GetViewMode"}, Into(mode),
                                       I_KCRPCHandler::GetViewMode);
}

int KCRPCCore::TurnAudioON()
{
    return Command(Action::TurnAudioOnOff, {"KCRPCCore::TurnAudioON", "TurnAudioOnOff"},
                   I_KCRPCHandler::TurnAudioOnOff, true);
}

int KCRPCCore::TurnAudioOFF()
{
    return Command(Action::TurnAudioOnOff, {"KCRPCCore::TurnAudioOFF", "TurnAudioOnOff"},
                   I_KCRPCHandler::TurnAudioOnOff, false);
}

int KCRPCCore::GiveConsoleChannelsInfo(const RPX_CONSOLE_CHANNEL_NAMES* channels)
{
    const PX_CONSOLE_CHANNEL_BATCH_INFO record = ReadChannelNames(channels);
    return Command(Action::GiveConsoleChannelsInfo,
                   {"KCRPCCore::GiveConsoleChannelsInfo", "GiveConsoleChannelsInfo"},
                   I_KCRPCHandler::GiveConsoleChannelsInfo, &record);
}

int KCRPCCore::ChangeControllerValue(int delta)
{
    return Command(Action::ChangeControllerValue,
                   {"KCRPCCore::ChangeControllerValue", "ChangeControllerValue"},
                   I_KCRPCHandler::ChangeControllerValue, delta);
}

int KCRPCCore::SwitchControllerValue(bool value)
{
    return Command(Action::SwitchControllerValue,
                   {"KCRPCCore::SwitchControllerValue", "SwitchControllerValue"},
                   I_KCRPCHandler::SwitchControllerValue, value);
}

int KCRPCCore::OwnPressAndSpinControl()
{
    return Command(Action::OwnPressAndSpinControl,
                   {"KCRPCCore::OwnPressAndSpinControl", "OwnPressAndSpinControl"},
                   I_KCRPCHandler::OwnPressAndSpinControl);
}
