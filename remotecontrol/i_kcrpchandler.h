#pragma once

#include "remotecontrol/wire_records.h"
#include "rpc/method.h"

#include <string_view>

/// What the library asks of the rack host. A method only hands the order over; its answer and its
/// outcome come back through I_KCRPCNotifier, under the same handle. The ids that are missing belong
/// to methods that this library never calls.
///
/// A comment names the parameters after the handle; "-" is one that only the rack host understands.
struct I_KCRPCHandler {
    static constexpr std::string_view name = "I_KCRPCHandler";

    /// file, -, source address
    static constexpr rpc::Method<0, RequestHandle, std::string, bool, std::string> LoadSession{};
    /// file, -, -, -, force
    static constexpr rpc::Method<1, RequestHandle, std::string, bool, bool, std::string, bool>
        LoadSessionEx{};
    /// file, save flag, peer address, transfer flags, port
    static constexpr rpc::Method<2, RequestHandle, std::string, bool, std::string, unsigned, int>
        SaveSession{};
    static constexpr rpc::Method<4, RequestHandle, std::string> NewSession{};
    static constexpr rpc::Method<5, RequestHandle, int> RecallSnapshot{};
    static constexpr rpc::Method<6, RequestHandle> ShutdownPraxitone{};
    static constexpr rpc::Method<7, RequestHandle, int> SetOperationMode{};
    static constexpr rpc::Method<8, RequestHandle> GetOperationMode{};
    static constexpr rpc::Method<9, RequestHandle, int> SetViewMode{};
    static constexpr rpc::Method<10, RequestHandle> GetViewMode{};
    static constexpr rpc::Method<11, RequestHandle> StoreSnapshot{};
    static constexpr rpc::Method<12, RequestHandle, const SNAPSHOTS_BATCH_INFO*> StoreSnapshotAs{};
    /// snapshot number, name
    static constexpr rpc::Method<13, RequestHandle, int, std::string> InsertSnapshot{};
    /// count, snapshot numbers
    static constexpr rpc::Method<14, RequestHandle, int, std::vector<int>> DeleteSnapshot{};
    /// source number, destination number
    static constexpr rpc::Method<15, RequestHandle, int, int> MoveSnapshot{};
    static constexpr rpc::Method<16, RequestHandle, int> DuplicateSnapshot{};
    static constexpr rpc::Method<17, RequestHandle, int> HighlightSnapshot{};
    /// rack index, name
    static constexpr rpc::Method<18, RequestHandle, int, std::string> SetRackName{};
    static constexpr rpc::Method<19, RequestHandle, int> GetRackName{};
    static constexpr rpc::Method<20, RequestHandle, const PX_CONSOLE_CHANNEL_BATCH_INFO*>
        GiveConsoleChannelsInfo{};
    static constexpr rpc::Method<22, RequestHandle, int> ShowRackByStartingChannelIndex{};
    static constexpr rpc::Method<23, RequestHandle, const SNAPSHOTS_BATCH_INFO*> SetSnapshotName{};
    static constexpr rpc::Method<24, RequestHandle, int> GetSnapshotName{};
    static constexpr rpc::Method<25, RequestHandle> GetListOfSnapshots{};
    static constexpr rpc::Method<26, RequestHandle, int> ChangeControllerValue{};
    static constexpr rpc::Method<27, RequestHandle, bool> SwitchControllerValue{};
    static constexpr rpc::Method<28, RequestHandle, bool> TurnAudioOnOff{};
    static constexpr rpc::Method<29, RequestHandle, int> SetMirroringMode{};
    static constexpr rpc::Method<30, RequestHandle> GetMirroringMode{};
    /// peer address, port
    static constexpr rpc::Method<31, RequestHandle, std::string, int> AddMirror{};
    static constexpr rpc::Method<32, RequestHandle, std::string> RemoveMirror{};
    static constexpr rpc::Method<33, RequestHandle, PX_INIT_INFORMATION&> InitNotifier{};
    static constexpr rpc::Method<51, RequestHandle, int> GetRacksInfo{};
    /// rack index, state, value, -
    static constexpr rpc::Method<57, RequestHandle, int, int, int, std::string> SetRackState{};
    /// rack index, plug-in index, always 1, state
    static constexpr rpc::Method<59, RequestHandle, int, int, int, int> SetPlugState{};
    static constexpr rpc::Method<65, RequestHandle> GetSessionDirectoryPath{};
    static constexpr rpc::Method<66, RequestHandle, int> NavigateRack{};
    static constexpr rpc::Method<67, RequestHandle, int> NavigatePlugin{};
    static constexpr rpc::Method<68, RequestHandle, std::string> DeleteSession{};
    /// source name, target name
    static constexpr rpc::Method<69, RequestHandle, std::string, std::string> RenameSession{};
    static constexpr rpc::Method<70, RequestHandle> GetListOfSessionTemplates{};
    static constexpr rpc::Method<71, RequestHandle> ShowPlugin{};
    static constexpr rpc::Method<72, RequestHandle> GetSessionDirtyState{};
    static constexpr rpc::Method<74, RequestHandle> GetCurrentSnapshotNumber{};
    /// rack index, plug-in index, four-character code, parameter identifier, value
    static constexpr rpc::Method<75, RequestHandle, int, int, std::string, std::string, double>
        ControlPluginParameter{};
    /// rack index, plug-in index, presets section
    static constexpr rpc::Method<76, RequestHandle, int, int, int> GetListOfPresets{};
    /// rack index, plug-in index, presets section, preset index
    static constexpr rpc::Method<77, RequestHandle, int, int, int, int> LoadPresetByIndex{};
    static constexpr rpc::Method<78, RequestHandle, std::string> GetVLMirrorState{};
    /// peer address, mirror state
    static constexpr rpc::Method<79, RequestHandle, std::string, int> SetVLMirrorState{};
    static constexpr rpc::Method<80, RequestHandle> RecoverLastKnownGoodState{};
    static constexpr rpc::Method<81, RequestHandle> OwnPressAndSpinControl{};
};
