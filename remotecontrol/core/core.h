#pragma once

#include "remotecontrol/connection_settings.h"
#include "remotecontrol/core/base.h"
#include "remotecontrol/discovery/discovery.h"
#include "remotecontrol/launch/rack_host_process.h"
#include "remotecontrol/status_block.h"

/// What the host has said at the start.
struct StartupSettings {
    LaunchSettings launch;
    DiscoverySettings discovery;
    KCConnectionSettings connection;
    std::string dataPath;
};

/// The object behind the host's handle: the operations that the exports call, and the servant that
/// the rack host calls. Its state is in its members. include/rpx.h describes the operations.
class KCRPCCore final : public KCRPCBase, private RackHostLink::Owner {
public:
    KCRPCCore(const RPX_CALLBACK_TABLE& callbacks, void* hostContext, StartupSettings settings);
    /// Joins every thread. Nobody may be inside an operation.
    ~KCRPCCore() override;

    // ---- Life: core.cpp

    /// False when the host has written over the object.
    bool HasTag() const { return m_tag == kTag; }
    /// A failure is thrown, as its API result where it has one.
    void Init(bool launchMode, const std::string& redirectionPath);
    int StartNotifierServer() override;
    bool CanRelease() const { return m_state.CanRelease(m_link.IsUp()); }
    /// After true no callback runs, no request is admitted, and the core is to be destroyed.
    bool BeginRelease();
    int ShutdownPraxitone();
    int GetSystemStatus(RPX_SYSTEM_STATUS* status);

    // ---- sessions.cpp

    int LoadSession(const std::string& file, const std::string& sourceAddress);
    int LoadSession(const std::string& file, bool force);
    int SaveSession(const std::string& file);
    int NewSession(const std::string& templateName);
    int DeleteSession(const std::string& name);
    int RenameSession(const std::string& sourceName, const std::string& targetName);
    int RecoverLastKnownGoodState();
    int GetSessionDirectoryPath(char* path);
    int GetSessionDirtyState(RPX_BOOL* dirty);
    int GetListOfSessionTemplates(RPX_SESSION_TEMPLATES* templates);

    // ---- snapshots.cpp

    int RecallSnapshot(int number);
    int RecallPrevNextSnapshot(int direction);
    int StoreSnapshot();
    int StoreSnapshotAs(const RPX_SNAPSHOTS_BATCH_INFO* batch);
    int SetSnapshotName(const RPX_SNAPSHOTS_BATCH_INFO* batch);
    int InsertSnapshot(int number, const std::string& name);
    int DeleteSnapshot(int count, const int* numbers);
    int MoveSnapshot(int source, int destination);
    int DuplicateSnapshot(int number);
    int HighlightSnapshot(int number);
    int GetSnapshotName(int number, char* name);
    int GetListOfSnapshots(RPX_OCCUPIED_SNAPSHOTS* snapshots);
    int GetCurrentSnapshotNumber(int* number, Reporting reporting);

    // ---- racks.cpp

    int GetRacksInfo(RPX_RACKS_BATCH_INFO* racks);
    int GetRacksInfoEx(RPX_RACKS_BATCH_INFO_EX* racks);
    int GetRackName(int rackIndex, char* name);
    int SetRackName(int rackIndex, const std::string& name);
    int SetRackGain(int rackIndex, int gainType, int gain);
    int SetRackState(int rackIndex, int state, int value, const std::string& text);
    int ShowRack(int startingChannelIndex);
    int NavigateRack(int direction);
    int BypassPlugin(int rackIndex, int pluginIndex, RPX_BOOL bypass);
    int ControlPluginParameter(int rackIndex, int pluginIndex, const std::string& fourCC,
                               const std::string& parameter, double value);
    int ShowPlugin();
    int NavigatePlugin(int direction);
    int GetListOfPresets(int rackIndex, int pluginIndex, int section, RPX_PRESETS_LIST* presets);
    int LoadPresetByIndex(int rackIndex, int pluginIndex, int section, int presetIndex);

    // ---- controls.cpp

    int SetOperationMode(int mode);
    int GetOperationMode(int* mode);
    int SetViewMode(const int* mode);
    int GetViewMode(int* mode);
    int TurnAudioON();
    int TurnAudioOFF();
    int GiveConsoleChannelsInfo(const RPX_CONSOLE_CHANNEL_NAMES* channels);
    int ChangeControllerValue(int delta);
    int SwitchControllerValue(bool value);
    int OwnPressAndSpinControl();

    // ---- mirrors.cpp

    int SetMirroringMode(int mode);
    int GetMirroringMode(int* mode);
    int PrepareForSessionTransfer(const std::string& peer, int mirroringPort, const std::string& tempFile);
    int SessionTransferComplete(const std::string& peer);
    int AddMirror(const std::string& peer, int port);
    int RemoveMirror(const std::string& peer, bool internal);

private:
    static constexpr std::uint32_t kTag = 0x585052; // "RPX"

    // ---- The request road: road.h, road.cpp

    /// The two names in the trace of a failed remote call.
    struct TraceNames {
        const char* operation;
        const char* method;
    };
    using RemoteCall = std::function<void(Connection&, RequestHandle)>;

    /// A whole command: admitted, sent, and reported later.
    int Command(Action action, TraceNames names, auto method, const auto&... arguments);
    /// A whole getter: admitted, sent, waited for, and its answer given to `take` on success.
    template <class Request>
    int Query(TraceNames names, auto take, auto method, const auto&... arguments);

    // Their parts, for operations with steps of their own.
    int CheckState() const;
    int Admitted(const std::function<int()>& operation)
    {
        return Admitted(CoreState::Turn::TakeOrRefuse, operation);
    }
    int Admitted(CoreState::Turn turn, const std::function<int()>& operation);
    int Send(const LiveRequests::Request& request, TraceNames names, auto method, const auto&... arguments);
    template <class Request>
    int Fetch(Reporting reporting, TraceNames names, auto take, auto method, const auto&... arguments);

    int Deliver(const LiveRequests::Request& request, TraceNames names, const RemoteCall& call);
    int DeliverOn(std::shared_ptr<Connection> connection, const LiveRequests::Request& request,
                  TraceNames names, const RemoteCall& call);
    int CompleteOrQueueRequest(RequestHandle handle, KCRemoteRequest& request);
    void RequestProgress(const KCRemoteRequest& request, int progress);
    void RequestCompleted(const KCRemoteRequest& request);
    void EndCommandsSentBefore(Connection::Number firstLive) override;
    void AskForACallBack(std::shared_ptr<Connection> connection) override;
    static int TranslateRemoteError(int code);

    // ---- Steps that run under their caller's busy mark

    int LoadSessionFromIPAddress(const std::string& file, const std::string& sourceAddress);
    int RealSaveSession(const std::string& file, bool saveFlag, unsigned transferFlags,
                        const std::string& peer, int port);
    int GetListOfSnapshotsWithoutValidation(Reporting reporting,
                                            const std::function<void(const SNAPSHOTS_INFO&)>& take);
    /// The state is left alone when it cannot be had.
    int GetMirrorState(const std::string& peer, int& state, Reporting reporting = Reporting::ProgressOnly);
    int SetMirrorState(const std::string& peer, int state);
    int ReportSessionSynced(const std::string& peer);

    // ---- The servant: servant.cpp, answers.cpp, notifications.cpp

    rpc::Servant MakeServant();

    void UpdateStatus(RequestHandle handle, int status, int code) override;
    template <class Request>
    void Give(RequestHandle handle, auto answer, const char* method, const char* complaint);
    void GiveRackName(RequestHandle handle, std::string name);
    void GiveOperationMode(RequestHandle handle, int mode);
    void GiveViewMode(RequestHandle handle, int mode);
    void GiveSnapshotName(RequestHandle handle, std::string name);
    void GiveListOfSnapshots(RequestHandle handle, SNAPSHOTS_INFO snapshots);
    void GiveMirroringMode(RequestHandle handle, int mode);
    void GiveRacksInfo(RequestHandle handle, PX_RACKS_INFO racks);
    void GiveSessionDirectoryPath(RequestHandle handle, std::string path);
    void GiveListOfSessionTemplates(RequestHandle handle, SESSION_TEMPLATES_INFO templates);
    void GivesessionDirtyState(RequestHandle handle, bool dirty);
    void GiveCurrentSnapshotNumber(RequestHandle handle, int number);
    void GiveListOfPresets(RequestHandle handle, AVAILABLE_PRESETS_INFO presets);
    void GiveVLMirrorState(RequestHandle handle, int state);

    void NotifySessionOrSnapshotDirty(bool first, bool second);
    void NotifyRemoteOperation(int operation, int parameter);
    void NotifyProgress(int progress);
    void NotifySyncStatus(int status);
    void NotifySessionRequireSync(const std::string& name, bool require);
    void NotifyPressAndSpinControlOwnership(int owner);
    void NotifyRacksConfigChanged(const PX_RACKS_INFO& racks);
    void NotifyRacksConfigChangedEx(const PX_RACKS_INFO& racks, int first, int second);

    // ---- The state of the rack host's units, mirrors and link: status_reports.cpp

    void ReportUnit(const char* reporter, StatusBlock::Word word, auto callback, bool on);
    void NotifyIOBoxStatus(bool on);
    void NotifyFGSStatus(bool on);
    void NotifyAudioStatus(bool on);
    void NotifyDAWStatus(bool on);
    void NotifyMirrorStatus(const std::string& peer, int state);
    void GivePraxitoneMachineStatus(const PX_CONNECTION_STATUS& status);
    void NotifyPXConnectionStatus(int status) override;
    void ReportLinkLost();
    void RemoveLostMirror();

    // ---- What else the link asks of its owner: core.cpp

    bool IsBusy() const override { return m_state.IsBusy(); }
    void WriteConfig(const std::string& address, int port) override;
    void StartDiscovery() override;
    void StopDiscovery() override { m_discovery.StopDiscovery(); }

    const std::uint32_t m_tag = kTag;
    const StartupSettings m_settings;
    HostCallbacks m_host;
    CoreState m_state;
    StatusBlock m_statusBlock;
    LinkStatus m_linkStatus;

    // These own threads, which use the members above them.
    Discovery m_discovery;
    RackHostLink m_link;
    AttentionWindow m_attention;
    RackHostProcess m_process;
};
