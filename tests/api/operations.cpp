/*
 * Builds the table that the operation tests walk through, in which a row pairs a call that is
 * ready to run on a core with the trace, the action code and the request expected of it. The calls
 * work on the globals below, whose addresses also appear in the expected trace. Operations()
 * completes two of those globals before it returns the rows, and ShowForOperations() supplies the
 * sessions, mirrors and racks that the rows name, so a new row may need a change in both. Shutdown
 * has to stay at the end, because a core answers RPX_NOT_INITIALIZED after it.
 */
#include "tests/api/operations.h"

#include "tests/support/console/exports.h"
#include "tests/support/console/trace.h"

#include <numeric>

namespace {

using namespace wire;
using enum Operation::Kind;

// No line before the call at all, unlike an empty string, which stands for a line that ends after
// the handle.
constexpr auto kUntraced = std::nullopt;

// The lambdas that CALL makes capture nothing, so whatever the rows pass by name needs static
// storage. The getters write into these, and successive rows overwrite what earlier ones left.
int number;
RPX_BOOL flag;
// Large enough for GetSessionDirectoryPath; the getters for snapshot and rack names write into it
// as well.
char text[RPX_PATH_SIZE];
RPX_SESSION_TEMPLATES templates;
RPX_OCCUPIED_SNAPSHOTS snapshots;
RPX_RACKS_BATCH_INFO racks;
RPX_RACKS_BATCH_INFO_EX racksEx;
RPX_PRESETS_LIST presets;

// Named arrays instead of literals, because some exports trace the address of a name and At() has
// to print the very one that the call was given.
const char kOld[] = "Tonight";
const char kNew[] = "Matinee";
// DeleteSnapshot is told to take three, so 99 lies beyond the count and must not be sent.
const int kNumbers[] = {3, 0, 2, 99};
// SetViewMode takes a pointer, yet both its trace and its request carry the value.
const int kViewMode = 3;
// Exactly RPX_NAME_SIZE characters, which leaves no terminator within that length. The request
// must still carry all of them and nothing from beyond.
const std::string kFullName(RPX_NAME_SIZE, 'n');
const std::string kFullChannel(RPX_CHANNEL_NAME_SIZE, 'c');

// The count of 2 covers the first two entries, so the request holds the indexes 3 and 1 and the
// third entry stays behind. The first name is filled in by Operations().
RPX_SNAPSHOTS_BATCH_INFO batch{2, {{3}, {1, "Intro"}, {2, "beyond the count"}}};
// A count below zero is not refused: it is sent as a batch with two empty lists.
const RPX_SNAPSHOTS_BATCH_INFO kNegativeBatch{-1};
// The first name is empty only until Operations() fills it to its full length.
RPX_CONSOLE_CHANNEL_NAMES channels{{"", "Kick"}};

// At("pViewMode", &number) gives ", pViewMode = " and the address of number. Spaces in the
// parameter are kept, which the row for GetListOfPresets relies on.
std::string At(const char* parameter, const void* pointer)
{
    return std::string(", ") + parameter + " = " + support::Address(pointer);
}

// What GiveConsoleChannelsInfo must send for channels: a full set of RPX_CONSOLE_CHANNELS entries,
// however few have a name. Index 0 goes with the full-length name, 1 with "Kick" and the others
// with an empty string.
Node Channels()
{
    std::vector<int> indexes(RPX_CONSOLE_CHANNELS);
    std::iota(indexes.begin(), indexes.end(), 0);
    Nodes names{kFullChannel, "Kick"};
    // Pads the names to the length of the index list, as the two belong together by position.
    names.resize(RPX_CONSOLE_CHANNELS, "");
    return Record({Ints(indexes), List(names)});
}

} // namespace

simulator::Show ShowForOperations()
{
    simulator::Show show;
    // All three are named by rows: "one" as the source of a session, "two" as the target of a
    // transfer and "three" as the mirror to remove.
    show.mirrors = {{"one", 1}, {"two", 2}, {"three", 3}};
    // What they name beyond the stand-in's own show: a session, a template, and rack 4's presets.
    show.sessions.insert("a.px");
    show.templates.push_back(kNew);
    // Five racks make 4 a valid index, the highest that the rows use.
    show.racks.resize(5);
    return show;
}

// Expands to two initializers, the name and the call, which fill the first two fields of a row.
// __VA_OPT__ drops the comma where there are no further arguments, so CALL(StoreSnapshot) calls
// rpx.StoreSnapshot(core).
#define CALL(name, ...)                                                                                      \
#name, [](RPX_HANDLE core) { return support::rpx.name(core __VA_OPT__(, ) __VA_ARGS__); }

// A row that leaves out the last names gets them from the field before: operationName falls back
// to the export's name and methodName to operationName, so "LoadSession" in a LoadSessionEX row
// sets both. Action and method are separate codes and often differ, as 6 and 5 do for
// RecallSnapshot. The RecallPrevNextSnapshot rows expect 0 for the previous snapshot and 2 for the
// next, which holds only while the show's current snapshot is 1.
std::vector<Operation> Operations()
{
    // std::string::copy writes no terminator, which is what these two names are meant to lack.
    // Repeated calls of Operations() write the same characters again.
    kFullName.copy(batch.snapshots[0].name, RPX_NAME_SIZE);
    kFullChannel.copy(channels.names[0], RPX_CHANNEL_NAME_SIZE);
    // Shared by StoreSnapshotAs and SetSnapshotName, which send the same batch under different
    // methods.
    const Node batchRecord = Record({Ints({3, 1}), List({kFullName, "Intro"})});

    // clang-format off
    return {
        {CALL(LoadSession, "a.px", ""), ", pFileName = a.px, pTransferredFromIPAddress = ",
         kCommand, 0, 1, {"a.px", true, true, "", true}},
        {CALL(LoadSession, "a.px", nullptr), ", pFileName = a.px, pTransferredFromIPAddress = (null)",
         kCommand, 0, 1, {"a.px", true, true, "", true}},
        {CALL(LoadSession, "a.px", "one"), ", pFileName = a.px, pTransferredFromIPAddress = one",
         kCommand, 1, 0, {"a.px", true, "one"}, "LoadSessionFromIPAddress", "LoadSession"},
        {CALL(LoadSessionEX, "a.px", 0), ", pFileName = a.px, forcefully load = NO",
         kCommand, 0, 1, {"a.px", true, true, "", false}, "LoadSession"},
        {CALL(LoadSessionEX, "a.px", 2), ", pFileName = a.px, forcefully load = YES",
         kCommand, 0, 1, {"a.px", true, true, "", true}, "LoadSession"},
        {CALL(SaveSession, "a.px"), ", pFileName = a.px",
         kCommand, 3, 2, {"a.px", true, "", 0u, -1}, "RealSaveSession", "SaveSession"},
        {CALL(NewSession, kNew), At("pSessionTemplateName", kNew), kCommand, 4, 4, {kNew}},
        {CALL(DeleteSession, kOld), At("pSessionName", kOld), kCommand, 68, 68, {kOld}},
        {CALL(RenameSession, kOld, kNew), At("pSourceName", kOld) + At("pTargetName", kNew),
         kCommand, 69, 69, {kOld, kNew}},
        {CALL(RenameCurrentSession, kNew), At("pTargetName", kNew),
         kCommand, 69, 69, {"", kNew}, "RenameSession"},
        {CALL(RecoverLastKnownGoodState), "", kCommand, 80, 80, {}},
        {CALL(GetSessionDirectoryPath, text), kUntraced, kGetter, 65, 65, {},
         "GetSessionDirectoryPath", "GetSessionDirectoryPath",
         ", pSessionDirectoryPath retrieved from Praxitone is = C:\\Shows\\Sessions"},
        {CALL(GetSessionDirtyState, &flag), kUntraced, kGetter, 72, 72, {}},
        {CALL(GetListOfSessionTemplates, &templates), At("pAvailableSessionTemplates", &templates),
         kGetter, 25, 70, {}},

        {CALL(RecallSnapshot, 3), ", snapshotNumber = 3", kCommand, 6, 5, {3}},
        {CALL(RecallPrevNextSnapshot, 1), ", snapshotRecallDirection = Previous",
         kCommand, 6, 5, {0}, "RecallSnapshot"},
        {CALL(RecallPrevNextSnapshot, 7), ", snapshotRecallDirection = Next",
         kCommand, 6, 5, {2}, "RecallSnapshot"},
        {CALL(StoreSnapshot), "", kCommand, 15, 11, {}},
        {CALL(StoreSnapshotAs, &batch), At("pSnapshotsBatchInfo", &batch), kCommand, 16, 12, {batchRecord}},
        {CALL(StoreSnapshotAs, &kNegativeBatch), At("pSnapshotsBatchInfo", &kNegativeBatch),
         kCommand, 16, 12, {Record({Ints({}), List({})})}},
        {CALL(SetSnapshotName, &batch), At("pSnapshotsBatchInfo", &batch), kCommand, 23, 23, {batchRecord}},
        {CALL(InsertSnapshot, 2, "Solo"), ", snapshotIndex = 2, pSnapshotName = Solo",
         kCommand, 17, 13, {2, "Solo"}},
        {CALL(DeleteSnapshot, 3, kNumbers), ", numberOfSnapshots = 3" + At("pListOfSnapshotIndexes", kNumbers),
         kCommand, 18, 14, {3, Ints({3, 0, 2})}},
        {CALL(MoveSnapshot, 3, 1), ", srcSnapshotIndex = 3, destSnapshotIndex = 1", kCommand, 19, 15, {3, 1}},
        {CALL(DuplicateSnapshot, 2), ", snapshotIndex = 2", kCommand, 20, 16, {2}},
        {CALL(HighlightSnapshot, 2), ", snapshotIndex = 2", kCommand, 21, 17, {2}},
        {CALL(GetSnapshotName, 2, text), ", snapshotNumber = 2" + At("pSnapshotName", text),
         kGetter, 24, 24, {2}, "GetSnasphotName", "GetSnapshotName"},
        {CALL(GetListOfSnapshots, &snapshots), At("pOccupiedSnapshots", &snapshots),
         kGetter, 25, 25, {}, "GetListOfSnapshotsWithoutValidation", "GetListOfSnapshots"},
        {CALL(GetCurrentSnapshotNumber, &number), "", kGetter, 74, 74, {}},

        {CALL(GetRacksInfo, &racks), At("pRacksBatchInfo", &racks), kGetter, 51, 51, {-1}},
        {CALL(GetRacksInfoEx, &racksEx), At("pRacksBatchInfoEx", &racksEx),
         kGetter, 51, 51, {-1}, "GetRacksInfoEx", "GetRacksInfo"},
        {CALL(GetRackName, 2, text), ", rackIndex = 2" + At("pRackName", text), kGetter, 12, 19, {2}},
        {CALL(SetRackName, 2, "100%s"), ", rackIndex = 2, pRackName = 100%s", kCommand, 11, 18, {2, "100%s"}},
        {CALL(SetRackGain, 2, 1, -6), ", rackIndex = 2, rackGainType = Input, gainValue = -6",
         kCommand, 57, 57, {2, 13, -6, "Input_Gain"}},
        {CALL(SetRackGain, 2, 0, 4), ", rackIndex = 2, rackGainType = Output, gainValue = 4",
         kCommand, 57, 57, {2, 13, 4, "Output_Gain"}},
        {CALL(SetRackState, 1, 2, 3, "x"), ", rackIndex = 1, rackState = 2, stateValue = 3, pCharValue = x",
         kCommand, 57, 57, {1, 2, 3, "x"}},
        {CALL(SetRackState, 1, 2, 3, nullptr), ", rackIndex = 1, rackState = 2, stateValue = 3, pCharValue = ",
         kCommand, 57, 57, {1, 2, 3, ""}},
        {CALL(ShowRack, 9), ", startingChannelIndex = 9", kCommand, 14, 22, {9}},
        {CALL(NavigateRack, -1), kUntraced, kCommand, 66, 66, {-1}},

        {CALL(BypassPlugin, 2, 3, 0), ", rackIndex = 2, pluginIndex = 3, bypassState = 0",
         kCommand, 59, 59, {2, 3, 1, 0}, "BypassPlugin", "SetPlugState"},
        {CALL(BypassPlugin, 2, 3, 1), ", rackIndex = 2, pluginIndex = 3, bypassState = 1",
         kCommand, 59, 59, {2, 3, 1, 1}, "BypassPlugin", "SetPlugState"},
        {CALL(ControlPluginParameter, 2, 3, "EQ10", "gain", -0.1),
         ", rackIndex = 2, pluginIndex = 3, pluginFourCCCode = EQ10, paramIdentifier = gain, "
         "paramValue = -0.100000", kCommand, 75, 75, {2, 3, "EQ10", "gain", -0.1}},
        {CALL(ShowPlugin), ",RPXShowPlugin", kCommand, 71, 71, {}},
        {CALL(NavigatePlugin, 2), kUntraced, kCommand, 67, 67, {2}},
        {CALL(GetListOfPresets, 4, 5, 6, &presets),
         ", rackIndex = 4, pluginIndex = 5, presetsSection = 6" + At("        pPresetsList", &presets),
         kGetter, 76, 76, {4, 5, 6}},
        {CALL(LoadPresetByIndex, 4, 5, 6, 2),
         ", rackIndex = 4, pluginIndex = 5, presetsSection = 6,         presetIndex = 2",
         kCommand, 77, 77, {4, 5, 6, 2}},

        {CALL(SetOperationMode, 0), ", operationMode = 0", kCommand, 7, 7, {0}},
        {CALL(SetOperationMode, 1), ", operationMode = 1", kCommand, 7, 7, {1}},
        {CALL(GetOperationMode, &number), At("pOperationMode", &number), kGetter, 8, 8, {},
         "GetOperationMode", "GetOperationMode", ", Operation Mode : 1"},
        {CALL(SetViewMode, &kViewMode), ", viewMode = 3", kCommand, 9, 9, {3}},
        {CALL(GetViewMode, &number), At("pViewMode", &number), kGetter, 10, 10, {},
         "GetViewMode", "GetViewMode", ", View Mode : 2"},
        {CALL(TurnAudioON), "", kCommand, 28, 28, {true}, "TurnAudioON", "TurnAudioOnOff"},
        {CALL(TurnAudioOFF), "", kCommand, 28, 28, {false}, "TurnAudioOFF", "TurnAudioOnOff"},
        {CALL(GiveConsoleChannelsInfo, &channels), At("pConsoleChannelBatchInfo", &channels),
         kCommand, 22, 20, {Channels()}},
        {CALL(ChangeControllerValue, -3), ", delta = -3", kCommand, 26, 26, {-3}},
        {CALL(SwitchControllerValue, 1), kUntraced, kCommand, 27, 27, {true}},
        {CALL(OwnPressAndSpinControl), "", kCommand, 81, 81, {}},

        {CALL(SetMirroringMode, 1), ", mirrorMode = 1", kCommand, 29, 29, {1}},
        {CALL(SetMirroringMode, 2), ", mirrorMode = 2", kCommand, 29, 29, {2}},
        {CALL(GetMirroringMode, &number), At("pMirroringMode", &number), kGetter, 30, 30, {},
         "GetMirroringMode", "GetMirroringMode", ", Mirror Mode : 2"},
        {CALL(PrepareForSessionTransfer, "two", 5200, "t.px"),
         ", pIPAddress = two, mirroring port = 5200, pTempFileName = t.px",
         kCommand, 3, 2, {"t.px", false, "two", 2u, 5200}, "RealSaveSession", "SaveSession"},
        {CALL(SessionTransferComplete, "one"), ", pIPAddress = one",
         kGetter, 78, 79, {"one", 2}, "SetMirrorState"},
        {CALL(AddMirror, "two", 5200), ", pIPAddress = two", kCommand, 31, 31, {"two", 5200}},
        {CALL(RemoveMirror, "three"), ", pIPAddress = three", kCommand, 32, 32, {"three"}},

        {CALL(Shutdown), "", kCommand, 2, 6, {}, "ShutdownPraxitone"},
    };
    // clang-format on
}
