// Arguments that an export answers by itself.
#include "tests/support/console/edge_of_memory.h"
#include "tests/support/console/stage.h"

#include <limits>

namespace {

using namespace support;
using namespace testing;

using Arguments = ConnectedStage;

// Uses the core of the fixture. That core is connected, so the refusal cannot come from a missing
// link.
#define REFUSED(name, ...) EXPECT_EQ(rpx.name(core, __VA_ARGS__), RPX_BAD_ARGUMENT)

TEST_F(Arguments, ThatAreMissingOrOutOfRangeAreRefused)
{
    // For these a null pointer and an empty text count alike. The cast gives both elements one
    // type, without which the braced list could not be deduced.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        REFUSED(LoadSession, none, "peer");
        REFUSED(LoadSessionEX, none, 1);
        REFUSED(SaveSession, none);
        REFUSED(PrepareForSessionTransfer, none, 1, "file");
        REFUSED(PrepareForSessionTransfer, "peer", 1, none);
        REFUSED(SessionTransferComplete, none);
        REFUSED(AddMirror, none, 1);
        REFUSED(RemoveMirror, none);
    }

    // From here on only null is tried. An empty text can be a proper argument: SetRackName sends
    // it on, as a later test shows.
    REFUSED(GetSystemStatus, nullptr);
    REFUSED(NewSession, nullptr);
    REFUSED(DeleteSession, nullptr);
    REFUSED(RenameSession, nullptr, "to");
    REFUSED(RenameSession, "from", nullptr);
    REFUSED(RenameCurrentSession, nullptr);
    REFUSED(GetSessionDirectoryPath, nullptr);
    REFUSED(GetSessionDirtyState, nullptr);
    REFUSED(GetListOfSessionTemplates, nullptr);
    REFUSED(StoreSnapshotAs, nullptr);
    REFUSED(SetSnapshotName, nullptr);
    REFUSED(InsertSnapshot, 1, nullptr);
    REFUSED(DeleteSnapshot, 1, nullptr);
    REFUSED(GetSnapshotName, 1, nullptr);
    REFUSED(GetListOfSnapshots, nullptr);
    REFUSED(GetCurrentSnapshotNumber, nullptr);
    REFUSED(GetRacksInfo, nullptr);
    REFUSED(GetRacksInfoEx, nullptr);
    REFUSED(GetRackName, 1, nullptr);
    REFUSED(SetRackName, 1, nullptr);
    REFUSED(ControlPluginParameter, 1, 1, nullptr, "gain", 0);
    REFUSED(ControlPluginParameter, 1, 1, "EQ10", nullptr, 0);
    REFUSED(GetListOfPresets, 1, 1, 1, nullptr);
    REFUSED(GetOperationMode, nullptr);
    REFUSED(SetViewMode, nullptr);
    REFUSED(GetViewMode, nullptr);
    REFUSED(GetMirroringMode, nullptr);
    REFUSED(GiveConsoleChannelsInfo, nullptr);

    // The pointers are good from here on, so the number must be the reason.
    const int zero = 0, four = 4;
    REFUSED(DeleteSnapshot, 0, &four);
    REFUSED(DeleteSnapshot, -1, &four);
    // This is 536870912. At four bytes each the indexes would take 2147483648 bytes, one more than
    // an int holds. With the highest int in the next line the product would wrap to -4 in 32 bits.
    // A check made after multiplying could miss either.
    REFUSED(DeleteSnapshot, std::numeric_limits<int>::max() / 4 + 1, &four);
    REFUSED(DeleteSnapshot, std::numeric_limits<int>::max(), &four);
    REFUSED(ChangeControllerValue, 0);
    REFUSED(SetOperationMode, -1);
    REFUSED(SetOperationMode, 2);
    REFUSED(SetViewMode, &zero);
    REFUSED(SetViewMode, &four);
    REFUSED(SetMirroringMode, 0);
    REFUSED(SetMirroringMode, 3);

    // A refusal is told by the return value alone: nothing goes to the rack host and no completion
    // follows.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(TakeTrace(), Contains(EndsWith(", mirrorMode = 3"))) << "traced before it is checked";
}

// First the counts that are too high, with the link and without it, then the highest one allowed,
// to show that the limit is not a step too low.
TEST_F(Arguments, ThatCountMoreSnapshotsThanTheirRecordHoldsAreRefusedUnread)
{
    // A full record at the edge of the console's memory: one entry more cannot be read.
    const EdgeOfMemory memory(sizeof(RPX_SNAPSHOTS_BATCH_INFO));
    RPX_SNAPSHOTS_BATCH_INFO& batch = *memory.Last<RPX_SNAPSHOTS_BATCH_INFO>();
    // The trace gives the record's address and none of its contents, so tracing does not read past
    // the end either.
    const std::string traced =
        " : Core Handle : " + support::Address(core) + ", pSnapshotsBatchInfo = " + support::Address(&batch);
    const auto expectRefused = [&] {
        // The highest int is there for sizes that overflow when multiplied.
        for (const int count :
             {RPX_MAX_SNAPSHOTS + 1, RPX_MAX_SNAPSHOTS + 2, std::numeric_limits<int>::max()}) {
            batch.count = count;
            REFUSED(StoreSnapshotAs, &batch);
            REFUSED(SetSnapshotName, &batch);
        }
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_THAT(Heard(), IsEmpty());
        EXPECT_THAT(TakeTrace(),
                    IsSupersetOf({"\nRPXStoreSnapshotAs" + traced, "\nRPXSetSnapshotName" + traced}));
    };
    expectRefused();
    // The record is looked at before the link.
    host.SayGoodbye();
    // Drops the report of the lost link, because expectRefused() wants to hear nothing. The result
    // must still be RPX_BAD_ARGUMENT.
    Forget();
    expectRefused();
    host.Reconnect();
    Forget();

    std::vector<std::string> names;
    // Each name fills its field to the last byte, such as "7" followed by dots, and copy() adds no
    // closing zero. The library must stop at the field's size.
    for (int i = 0; i < RPX_MAX_SNAPSHOTS; ++i) {
        std::string& name = names.emplace_back(std::to_string(i));
        name.resize(RPX_NAME_SIZE, '.');
        name.copy(batch.snapshots[i].name, RPX_NAME_SIZE);
        batch.snapshots[i].index = i;
    }
    batch.count = RPX_MAX_SNAPSHOTS;
    // The show begins with four snapshots and finds them by position, so it needs a place for
    // every index sent.
    host.Edit([](simulator::Show& show) { show.snapshots.resize(RPX_MAX_SNAPSHOTS); });
    EXPECT_EQ(rpx.SetSnapshotName(core, &batch), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
    host.Edit([&](simulator::Show& show) { EXPECT_EQ(show.snapshots, names) << "read to its last byte"; });
}

TEST_F(Arguments, ThatAskForNothingSendNothing)
{
    EXPECT_EQ(rpx.MoveSnapshot(core, 2, 2), RPX_SAME_SNAPSHOT);
    // Even without a core the answer is the same, so the two positions are compared before the
    // handle is looked at.
    EXPECT_EQ(rpx.MoveSnapshot(nullptr, 2, 2), RPX_SAME_SNAPSHOT);
    EXPECT_EQ(rpx.SwitchControllerValue(core, 0), RPX_OK);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Heard(), IsEmpty());
}

// The empty name and the one of 5000 characters both arrive whole. Only the trace is cut, to 1023
// characters including the line break at its start.
TEST_F(Arguments, OfAnyLengthAreSentWholeAndTracedInPart)
{
    for (const std::string& name : {std::string(), std::string(5000, 'x')}) {
        Forget();
        EXPECT_EQ(rpx.SetRackName(core, 1, name.c_str()), RPX_OK);
        EXPECT_THAT(Sent(), ElementsAre("SetRackName 1 " + name));
    }
    EXPECT_THAT(TakeTrace(), Contains(AllOf(StartsWith("\nRPXSetRackName"), SizeIs(1023))));
}

} // namespace
