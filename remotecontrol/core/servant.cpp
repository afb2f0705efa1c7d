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
    // Any call of the rack host's shows that its calls reach the console.
    servant.on_each_request([this] { m_link.CalledBack(); });
    const auto serve = [&](auto method, auto function) { servant.on(method, Member(this, function)); };
    // An answer whose handle can be read but not the rest leaves its request nothing to succeed with.
    const auto refused = [this](RequestHandle handle) noexcept { m_requests.RefuseAnswer(handle); };
    const auto answer = [&](auto method, auto function) {
        servant.on(method, Member(this, function), refused);
    };
    serve(I::UpdateStatus, &KCRPCCore::UpdateStatus);
    serve(I::NotifySessionOrSnapshotDirty, &KCRPCCore::NotifySessionOrSnapshotDirty);
    serve(I::NotifyRemoteOperation, &KCRPCCore::NotifyRemoteOperation);
    serve(I::NotifyProgress, &KCRPCCore::NotifyProgress);
    serve(I::NotifyFGSStatus, &KCRPCCore::NotifyFGSStatus);
    serve(I::NotifyAudioStatus, &KCRPCCore::NotifyAudioStatus);
    serve(I::NotifySyncStatus, &KCRPCCore::NotifySyncStatus);
    serve(I::NotifyIOBoxStatus, &KCRPCCore::NotifyIOBoxStatus);
    answer(I::GiveRackName, &KCRPCCore::GiveRackName);
    answer(I::GiveOperationMode, &KCRPCCore::GiveOperationMode);
    answer(I::GiveViewMode, &KCRPCCore::GiveViewMode);
    answer(I::GiveSnapshotName, &KCRPCCore::GiveSnapshotName);
    answer(I::GiveListOfSnapshots, &KCRPCCore::GiveListOfSnapshots);
    answer(I::GiveMirroringMode, &KCRPCCore::GiveMirroringMode);
    serve(I::NotifyDAWStatus, &KCRPCCore::NotifyDAWStatus);
    serve(I::NotifyRacksConfigChanged, &KCRPCCore::NotifyRacksConfigChanged);
    serve(I::NotifyMirrorStatus, &KCRPCCore::NotifyMirrorStatus);
    serve(I::NotifySessionRequireSync, &KCRPCCore::NotifySessionRequireSync);
    answer(I::GiveRacksInfo, &KCRPCCore::GiveRacksInfo);
    answer(I::GiveSessionDirectoryPath, &KCRPCCore::GiveSessionDirectoryPath);
    serve(I::GivePraxitoneMachineStatus, &KCRPCCore::GivePraxitoneMachineStatus);
    answer(I::GiveListOfSessionTemplates, &KCRPCCore::GiveListOfSessionTemplates);
    answer(I::GivesessionDirtyState, &KCRPCCore::GivesessionDirtyState);
    answer(I::GiveCurrentSnapshotNumber, &KCRPCCore::GiveCurrentSnapshotNumber);
    answer(I::GiveListOfPresets, &KCRPCCore::GiveListOfPresets);
    serve(I::NotifyRacksConfigChangedEx, &KCRPCCore::NotifyRacksConfigChangedEx);
    answer(I::GiveVLMirrorState, &KCRPCCore::GiveVLMirrorState);
    serve(I::NotifyPressAndSpinControlOwnership, &KCRPCCore::NotifyPressAndSpinControlOwnership);

    servant.on(I::NotifyPraxitoneStarted, Member(&m_process, &RackHostProcess::NotifyPraxitoneStarted));
    servant.on(I::DisconnectFromPX, Member(&m_link, &RackHostLink::DisconnectFromPX));
    servant.on(I::Reconnect, [this](const rpc::Caller& caller, int port, int mirroringPort, bool afterCrash) {
        m_link.Reconnect(caller.address, port, mirroringPort, afterCrash);
    });

    // Answers to questions that this library never asks.
    const auto ignore = [](RequestHandle, const auto&) {};
    servant.on(I::GiveInventoryInfos, ignore, refused);
    servant.on(I::GiveCPUUsage, ignore, refused);
    servant.on(I::GiveSampleRate, ignore, refused);
    servant.on(I::GiveClockSourceTypes, ignore, refused);
    servant.on(I::GiveIOMPath, ignore, refused);
    servant.on(I::GiveRackContents, ignore, refused);
    servant.on(I::GivePlugInfo, ignore, refused);
    servant.on(I::GiveNumRacks, ignore, refused);
    return servant;
}
