#include "tests/wire/players.h"

#include "remotecontrol/i_kcrpcbroadcast.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "remotecontrol/i_kcrpcnotifier.h"
#include "tests/wire/json_fields.h"

#include <gmock/gmock.h>

namespace wire {
namespace {

using rpc::detail::Slot;

/// Runs `use` on the values of a JSON array, one slot for each parameter.
template <class... Params>
void WithValues(const Json& array, auto use)
{
    const auto fillAndUse = [&](Slot<Params>... slots) {
        JsonFields{array}(slots.value...);
        use(slots...);
    };
    fillAndUse(Slot<Params>{}...);
}

/// No method has more than one in-out parameter.
template <class T>
T Returned(const Capture& capture)
{
    T value{};
    JsonFields(capture.json.get_child("returned"))(value);
    return value;
}

template <class T>
void ExpectReturned(const Slot<T>& slot, const Capture& capture)
{
    if constexpr (std::is_reference_v<T>) {
        EXPECT_EQ(slot.value, Returned<std::remove_reference_t<T>>(capture));
    }
}

template <class T>
void Receive(const Slot<T>& expected, std::type_identity_t<T> argument, const Capture& capture)
{
    if constexpr (std::is_pointer_v<T>)
        EXPECT_TRUE(argument ? expected.value == *argument : !expected.value);
    else
        EXPECT_TRUE(expected.value == argument);
    if constexpr (std::is_reference_v<T>)
        argument = Returned<std::remove_reference_t<T>>(capture);
}

template <int Id, class... Params>
Player Play(rpc::Method<Id, Params...> method)
{
    const auto send = [method](auto& sender, const Capture& capture) {
        WithValues<Params...>(capture.json.get_child("arguments"), [&](Slot<Params>&... slots) {
            sender.call(method, slots.pass()...);
            (ExpectReturned(slots, capture), ...);
        });
    };
    const auto serve = [method](rpc::Servant& servant, const Capture& capture, std::function<void()> then) {
        servant.on(method, [&capture, then](Params... arguments) {
            WithValues<Params...>(capture.json.get_child(capture.Has("decoded") ? "decoded" : "arguments"),
                                  [&](Slot<Params>&... slots) { (Receive(slots, arguments, capture), ...); });
            then();
        });
    };
    return {send, send, serve};
}

} // namespace

const Player* PlayerOf(const Capture& capture)
{
    // clang-format off
#define PLAYER(method) {#method, Play(method)}
    static const std::map<std::string, Player> players = {
        PLAYER(I_Broadcast::ServerIsRunningOnPort),
        PLAYER(I_Broadcast::ServerIsRunningOn),
        PLAYER(I_Broadcast::SendDiscoveryPackets),
        PLAYER(I_KCRPCHandler::LoadSession),
        PLAYER(I_KCRPCHandler::LoadSessionEx),
        PLAYER(I_KCRPCHandler::SaveSession),
        PLAYER(I_KCRPCHandler::NewSession),
        PLAYER(I_KCRPCHandler::RecallSnapshot),
        PLAYER(I_KCRPCHandler::ShutdownPraxitone),
        PLAYER(I_KCRPCHandler::StoreSnapshotAs),
        PLAYER(I_KCRPCHandler::DeleteSnapshot),
        PLAYER(I_KCRPCHandler::MoveSnapshot),
        PLAYER(I_KCRPCHandler::SetRackName),
        PLAYER(I_KCRPCHandler::GetRackName),
        PLAYER(I_KCRPCHandler::GiveConsoleChannelsInfo),
        PLAYER(I_KCRPCHandler::SetSnapshotName),
        PLAYER(I_KCRPCHandler::GetListOfSnapshots),
        PLAYER(I_KCRPCHandler::ChangeControllerValue),
        PLAYER(I_KCRPCHandler::TurnAudioOnOff),
        PLAYER(I_KCRPCHandler::InitNotifier),
        PLAYER(I_KCRPCHandler::GetRacksInfo),
        PLAYER(I_KCRPCHandler::SetRackState),
        PLAYER(I_KCRPCHandler::SetPlugState),
        PLAYER(I_KCRPCHandler::DeleteSession),
        PLAYER(I_KCRPCHandler::RenameSession),
        PLAYER(I_KCRPCHandler::ControlPluginParameter),
        PLAYER(I_KCRPCHandler::OwnPressAndSpinControl),
        PLAYER(I_KCRPCNotifier::UpdateStatus),
        PLAYER(I_KCRPCNotifier::NotifyPraxitoneStarted),
        PLAYER(I_KCRPCNotifier::NotifySessionOrSnapshotDirty),
        PLAYER(I_KCRPCNotifier::NotifyRemoteOperation),
        PLAYER(I_KCRPCNotifier::NotifyProgress),
        PLAYER(I_KCRPCNotifier::NotifyAudioStatus),
        PLAYER(I_KCRPCNotifier::GiveRackName),
        PLAYER(I_KCRPCNotifier::GiveSnapshotName),
        PLAYER(I_KCRPCNotifier::GiveListOfSnapshots),
        PLAYER(I_KCRPCNotifier::NotifyRacksConfigChanged),
        PLAYER(I_KCRPCNotifier::NotifyMirrorStatus),
        PLAYER(I_KCRPCNotifier::GiveInventoryInfos),
        PLAYER(I_KCRPCNotifier::GiveRackContents),
        PLAYER(I_KCRPCNotifier::GiveRacksInfo),
        PLAYER(I_KCRPCNotifier::GivePlugInfo),
        PLAYER(I_KCRPCNotifier::GivePraxitoneMachineStatus),
        PLAYER(I_KCRPCNotifier::Reconnect),
        PLAYER(I_KCRPCNotifier::DisconnectFromPX),
        PLAYER(I_KCRPCNotifier::GiveListOfSessionTemplates),
        PLAYER(I_KCRPCNotifier::GiveListOfPresets),
        PLAYER(I_KCRPCNotifier::NotifyRacksConfigChangedEx),
    };
    // clang-format on
    const std::string name = capture.Text("method_name");
    return name == "ping" || name == "null" ? nullptr : &players.at(capture.Text("interface") + "::" + name);
}

} // namespace wire
