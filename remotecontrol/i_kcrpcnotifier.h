#pragma once

#include "remotecontrol/wire_records.h"
#include "rpc/method.h"

#include <string_view>

/// What the rack host tells the library: the answers to its requests, and news of its own.
///
/// A comment names the plain parameters after the handle.
struct I_KCRPCNotifier {
    static constexpr std::string_view name = "I_KCRPCNotifier";

    /// status, result code
    static constexpr rpc::Method<0, RequestHandle, int, int> UpdateStatus{};
    /// process id, code
    static constexpr rpc::Method<1, std::int64_t, int> NotifyPraxitoneStarted{};
    /// first flag, second flag
    static constexpr rpc::Method<2, bool, bool> NotifySessionOrSnapshotDirty{};
    /// operation, parameter
    static constexpr rpc::Method<3, int, int> NotifyRemoteOperation{};
    static constexpr rpc::Method<4, int> NotifyProgress{};
    static constexpr rpc::Method<5, bool> NotifyFGSStatus{};
    static constexpr rpc::Method<6, bool> NotifyAudioStatus{};
    static constexpr rpc::Method<7, int> NotifySyncStatus{};
    static constexpr rpc::Method<8, bool> NotifyIOBoxStatus{};
    static constexpr rpc::Method<9, RequestHandle, std::string> GiveRackName{};
    static constexpr rpc::Method<10, RequestHandle, int> GiveOperationMode{};
    static constexpr rpc::Method<11, RequestHandle, int> GiveViewMode{};
    static constexpr rpc::Method<12, RequestHandle, std::string> GiveSnapshotName{};
    static constexpr rpc::Method<13, RequestHandle, SNAPSHOTS_INFO> GiveListOfSnapshots{};
    static constexpr rpc::Method<14, RequestHandle, int> GiveMirroringMode{};
    static constexpr rpc::Method<15, bool> NotifyDAWStatus{};
    static constexpr rpc::Method<16, PX_RACKS_INFO> NotifyRacksConfigChanged{};
    /// peer address, mirror state
    static constexpr rpc::Method<17, std::string, int> NotifyMirrorStatus{};
    /// name, require
    static constexpr rpc::Method<18, std::string, bool> NotifySessionRequireSync{};
    static constexpr rpc::Method<19, RequestHandle, PX_INVENTORY_INFO> GiveInventoryInfos{};
    static constexpr rpc::Method<20, RequestHandle, int> GiveCPUUsage{};
    static constexpr rpc::Method<21, RequestHandle, int> GiveSampleRate{};
    static constexpr rpc::Method<22, RequestHandle, std::string> GiveClockSourceTypes{};
    static constexpr rpc::Method<23, RequestHandle, std::string> GiveIOMPath{};
    static constexpr rpc::Method<24, RequestHandle, PX_RACK_CONTENTS> GiveRackContents{};
    static constexpr rpc::Method<25, RequestHandle, PX_RACKS_INFO> GiveRacksInfo{};
    static constexpr rpc::Method<26, RequestHandle, PX_PLUG_INFO> GivePlugInfo{};
    static constexpr rpc::Method<27, RequestHandle, int> GiveNumRacks{};
    static constexpr rpc::Method<28, RequestHandle, std::string> GiveSessionDirectoryPath{};
    static constexpr rpc::Method<29, PX_CONNECTION_STATUS> GivePraxitoneMachineStatus{};
    /// port, mirroring port, after crash
    static constexpr rpc::Method<30, int, int, bool> Reconnect{};
    static constexpr rpc::Method<31> DisconnectFromPX{};
    static constexpr rpc::Method<32, RequestHandle, SESSION_TEMPLATES_INFO> GiveListOfSessionTemplates{};
    static constexpr rpc::Method<33, RequestHandle, bool> GivesessionDirtyState{};
    static constexpr rpc::Method<34, RequestHandle, int> GiveCurrentSnapshotNumber{};
    static constexpr rpc::Method<35, RequestHandle, AVAILABLE_PRESETS_INFO> GiveListOfPresets{};
    static constexpr rpc::Method<36, PX_RACKS_INFO, int, int> NotifyRacksConfigChangedEx{};
    static constexpr rpc::Method<37, RequestHandle, int> GiveVLMirrorState{};
    static constexpr rpc::Method<38, int> NotifyPressAndSpinControlOwnership{};
};
