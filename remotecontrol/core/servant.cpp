// Which member serves which of the rack host's calls.
#include "remotecontrol/core/core.h"
#include "remotecontrol/i_kcrpcnotifier.h"

namespace {

template <class Object, class... Params>
auto Member(Object* object, void (Object::*function)(Params...))
{
    return [=](Params... arguments) { (object->*function)(std::forward<Params>(arguments)...); };
}

} // namespace

rpc::Servant KCRPCCore::MakeServant()
{
    using I = I_KCRPCNotifier;

    rpc::Servant servant(I::name);
    const auto serve = [&](auto method, auto function) { servant.on(method, Member(this, function)); };
    serve(I::UpdateStatus, &KCRPCCore::UpdateStatus);
    serve(I::NotifySessionOrSnapshotDirty, &KCRPCCore::NotifySessionOrSnapshotDirty);
    serve(I::NotifyRemoteOperation, &KCRPCCore::NotifyRemoteOperation);
    serve(I::NotifyProgress, &KCRPCCore::NotifyProgress);
    serve(I::NotifyFGSStatus, &KCRPCCore::NotifyFGSStatus);
    serve(I::NotifyAudioStatus, &KCRPCCore::NotifyAudioStatus);
    serve(I::NotifySyncStatus, &KCRPCCore::NotifySyncStatus);
    serve(I::NotifyIOBoxStatus, &KCRPCCore::NotifyIOBoxStatus);
    serve(I::GiveRackName, &KCRPCCore::GiveRackName);
    serve(I::GiveOperationMode, &KCRPCCore::GiveOperationMode);
    serve(I::GiveViewMode, &KCRPCCore::GiveViewMode);
    serve(I::GiveSnapshotName, &KCRPCCore::GiveSnapshotName);
    serve(I::GiveListOfSnapshots, &KCRPCCore::GiveListOfSnapshots);
    serve(I::GiveMirroringMode, &KCRPCCore::GiveMirroringMode);
    serve(I::NotifyDAWStatus, &KCRPCCore::NotifyDAWStatus);
    serve(I::NotifyRacksConfigChanged, &KCRPCCore::NotifyRacksConfigChanged);
    serve(I::NotifyMirrorStatus, &KCRPCCore::NotifyMirrorStatus);
    serve(I::NotifySessionRequireSync, &KCRPCCore::NotifySessionRequireSync);
    serve(I::GiveRacksInfo, &KCRPCCore::GiveRacksInfo);
    serve(I::GiveSessionDirectoryPath, &KCRPCCore::GiveSessionDirectoryPath);
    serve(I::GivePraxitoneMachineStatus, &KCRPCCore::GivePraxitoneMachineStatus);
    serve(I::GiveListOfSessionTemplates, &KCRPCCore::GiveListOfSessionTemplates);
    serve(I::GivesessionDirtyState, &KCRPCCore::GivesessionDirtyState);
    serve(I::GiveCurrentSnapshotNumber, &KCRPCCore::GiveCurrentSnapshotNumber);
    serve(I::GiveListOfPresets, &KCRPCCore::GiveListOfPresets);
    serve(I::NotifyRacksConfigChangedEx, &KCRPCCore::NotifyRacksConfigChangedEx);
    serve(I::GiveVLMirrorState, &KCRPCCore::GiveVLMirrorState);
    serve(I::NotifyPressAndSpinControlOwnership, &KCRPCCore::NotifyPressAndSpinControlOwnership);

    servant.on(I::NotifyPraxitoneStarted, Member(&m_process, &RackHostProcess::NotifyPraxitoneStarted));
    servant.on(I::DisconnectFromPX, Member(&m_link, &RackHostLink::DisconnectFromPX));
    servant.on(I::Reconnect, [this](const rpc::Caller& caller, int port, int mirroringPort, bool afterCrash) {
        m_link.Reconnect(caller.address, port, mirroringPort, afterCrash);
    });

    // Answers to questions that this library never asks.
    const auto ignore = [](RequestHandle, const auto&) {};
    servant.on(I::GiveInventoryInfos, ignore);
    servant.on(I::GiveCPUUsage, ignore);
    servant.on(I::GiveSampleRate, ignore);
    servant.on(I::GiveClockSourceTypes, ignore);
    servant.on(I::GiveIOMPath, ignore);
    servant.on(I::GiveRackContents, ignore);
    servant.on(I::GivePlugInfo, ignore);
    servant.on(I::GiveNumRacks, ignore);
    return servant;
}
