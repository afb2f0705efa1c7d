// The exports for snapshots.
#include "remotecontrol/exports/frame.h"

#include <limits>

namespace {

/// A batch that Invoke is to refuse when it counts more entries than its record holds. The rack host
/// holds no more snapshots than that, so such a count can only lead the reading past the console's record.
const RPX_SNAPSHOTS_BATCH_INFO* WithinItsRecord(const RPX_SNAPSHOTS_BATCH_INFO* batch)
{
    return batch && batch->count <= RPX_MAX_SNAPSHOTS ? batch : nullptr;
}

/// No array of more indexes fits into a 32-bit process, whose objects are at most 2 GiB; the list's end
/// could not even be told.
constexpr int kLongestIndexList = std::numeric_limits<int>::max() / sizeof(int);

} // namespace

int RPX_CALL RPXRecallSnapshot(RPX_HANDLE core, int snapshotNumber)
{
    TRACE_EXPORT(", snapshotNumber = %d", snapshotNumber);
    return Invoke(core, &KCRPCCore::RecallSnapshot, snapshotNumber);
}

int RPX_CALL RPXRecallPrevNextSnapshot(RPX_HANDLE core, int snapshotRecallDirection)
{
    TRACE_EXPORT(", snapshotRecallDirection = %s",
                 snapshotRecallDirection == RPX_PREVIOUS ? "Previous" : "Next");
    return Invoke(core, &KCRPCCore::RecallPrevNextSnapshot, snapshotRecallDirection);
}

int RPX_CALL RPXStoreSnapshot(RPX_HANDLE core)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::StoreSnapshot);
}

int RPX_CALL RPXStoreSnapshotAs(RPX_HANDLE core, const RPX_SNAPSHOTS_BATCH_INFO* pSnapshotsBatchInfo)
{
    TRACE_EXPORT(", pSnapshotsBatchInfo = %p", Address(pSnapshotsBatchInfo));
    return Invoke(core, &KCRPCCore::StoreSnapshotAs, WithinItsRecord(pSnapshotsBatchInfo));
}

int RPX_CALL RPXSetSnapshotName(RPX_HANDLE core, const RPX_SNAPSHOTS_BATCH_INFO* pSnapshotsBatchInfo)
{
    TRACE_EXPORT(", pSnapshotsBatchInfo = %p", Address(pSnapshotsBatchInfo));
    return Invoke(core, &KCRPCCore::SetSnapshotName, WithinItsRecord(pSnapshotsBatchInfo));
}

int RPX_CALL RPXInsertSnapshot(RPX_HANDLE core, int snapshotIndex, const char* pSnapshotName)
{
    TRACE_EXPORT(", snapshotIndex = %d, pSnapshotName = %s", snapshotIndex, Printable(pSnapshotName));
    return Invoke(core, &KCRPCCore::InsertSnapshot, snapshotIndex, pSnapshotName);
}

int RPX_CALL RPXDeleteSnapshot(RPX_HANDLE core, int numberOfSnapshots, const int* pListOfSnapshotIndexes)
{
    TRACE_EXPORT(", numberOfSnapshots = %d, pListOfSnapshotIndexes = %p", numberOfSnapshots,
                 Address(pListOfSnapshotIndexes));
    if (numberOfSnapshots < 1 || numberOfSnapshots > kLongestIndexList)
        return RPX_BAD_ARGUMENT;
    return Invoke(core, &KCRPCCore::DeleteSnapshot, numberOfSnapshots, pListOfSnapshotIndexes);
}

int RPX_CALL RPXMoveSnapshot(RPX_HANDLE core, int srcSnapshotIndex, int destSnapshotIndex)
{
    TRACE_EXPORT(", srcSnapshotIndex = %d, destSnapshotIndex = %d", srcSnapshotIndex, destSnapshotIndex);
    if (srcSnapshotIndex == destSnapshotIndex)
        return RPX_SAME_SNAPSHOT;
    return Invoke(core, &KCRPCCore::MoveSnapshot, srcSnapshotIndex, destSnapshotIndex);
}

int RPX_CALL RPXDuplicateSnapshot(RPX_HANDLE core, int snapshotIndex)
{
    TRACE_EXPORT(", snapshotIndex = %d", snapshotIndex);
    return Invoke(core, &KCRPCCore::DuplicateSnapshot, snapshotIndex);
}

int RPX_CALL RPXHighlightSnapshot(RPX_HANDLE core, int snapshotIndex)
{
    TRACE_EXPORT(", snapshotIndex = %d", snapshotIndex);
    return Invoke(core, &KCRPCCore::HighlightSnapshot, snapshotIndex);
}

int RPX_CALL RPXGetSnapshotName(RPX_HANDLE core, int snapshotNumber, char* pSnapshotName)
{
    TRACE_EXPORT(", snapshotNumber = %d, pSnapshotName = %p", snapshotNumber, Address(pSnapshotName));
    return Invoke(core, &KCRPCCore::GetSnapshotName, snapshotNumber, pSnapshotName);
}

int RPX_CALL RPXGetListOfSnapshots(RPX_HANDLE core, RPX_OCCUPIED_SNAPSHOTS* pOccupiedSnapshots)
{
    TRACE_EXPORT(", pOccupiedSnapshots = %p", Address(pOccupiedSnapshots));
    return Invoke(core, &KCRPCCore::GetListOfSnapshots, pOccupiedSnapshots);
}

int RPX_CALL RPXGetCurrentSnapshotNumber(RPX_HANDLE core, int* pSnapshotNumber)
{
    TRACE_EXPORT("");
    return Invoke(core, &KCRPCCore::GetCurrentSnapshotNumber, pSnapshotNumber, Reporting::All);
}
