// Operations on snapshots.
#include "remotecontrol/core/road.h"

namespace {

constexpr int kLastSnapshot = RPX_MAX_SNAPSHOTS - 1;

bool IsSnapshotNumber(int number)
{
    return number >= 0 && number <= kLastSnapshot;
}

auto CountInto(int& count)
{
    return [&count](const SNAPSHOTS_INFO& snapshots) { count = snapshots.count; };
}

} // namespace

int KCRPCCore::RecallSnapshot(int number)
{
    return Admitted([&]() -> int {
        if (!IsSnapshotNumber(number))
            return RPX_SNAPSHOT_OUT_OF_RANGE;

        // A list that could not be had says nothing of the snapshot: the host hears why instead.
        int count = 0;
        if (const int failure =
                GetListOfSnapshotsWithoutValidation(Reporting::ProgressOnly, CountInto(count)))
            return failure;
        if (number >= count)
            return RPX_SNAPSHOT_NOT_LISTED;

        return Send(std::make_shared<KCRemoteRequest>(Action::RecallSnapshot),
                    {"KCRPCCore::RecallSnapshot", "RecallSnapshot"}, I_KCRPCHandler::RecallSnapshot, number);
    });
}

// Each step is admitted on its own, so another thread's call can come between two.
int KCRPCCore::RecallPrevNextSnapshot(int direction)
{
    // Any direction but back goes forward. Only RPX_NEXT looks for the list's end first; another
    // value meets it in RecallSnapshot's own check.
    const bool back = direction == RPX_PREVIOUS;
    int current = kNoSnapshot;
    if (const int failure = GetCurrentSnapshotNumber(&current, Reporting::ProgressOnly))
        return failure;
    if (!IsSnapshotNumber(current) || current == (back ? 0 : kLastSnapshot))
        return RPX_SNAPSHOT_OUT_OF_RANGE;

    if (direction == RPX_NEXT) {
        int count = 0;
        const auto fetchCount = [&] {
            return GetListOfSnapshotsWithoutValidation(Reporting::ProgressOnly, CountInto(count));
        };
        if (const int failure = Admitted(fetchCount))
            return failure;
        if (current + 1 == count)
            return RPX_SNAPSHOT_OUT_OF_RANGE;
    }
    return RecallSnapshot(back ? current - 1 : current + 1);
}

int KCRPCCore::StoreSnapshot()
{
    return Command(Action::StoreSnapshot, {"KCRPCCore::StoreSnapshot", "StoreSnapshot"},
                   I_KCRPCHandler::StoreSnapshot);
}

int KCRPCCore::StoreSnapshotAs(const RPX_SNAPSHOTS_BATCH_INFO* batch)
{
    const SNAPSHOTS_BATCH_INFO record = ReadSnapshotBatch(batch);
    return Command(Action::StoreSnapshotAs, {"KCRPCCore::StoreSnapshotAs", "StoreSnapshotAs"},
                   I_KCRPCHandler::StoreSnapshotAs, &record);
}

int KCRPCCore::SetSnapshotName(const RPX_SNAPSHOTS_BATCH_INFO* batch)
{
    const SNAPSHOTS_BATCH_INFO record = ReadSnapshotBatch(batch);
    return Command(Action::SetSnapshotName, {"KCRPCCore::SetSnapshotName", "SetSnapshotName"},
                   I_KCRPCHandler::SetSnapshotName, &record);
}

int KCRPCCore::InsertSnapshot(int number, const std::string& name)
{
    return Command(Action::InsertSnapshot, {"KCRPCCore::InsertSnapshot", "InsertSnapshot"},
                   I_KCRPCHandler::InsertSnapshot, number, name);
}

int KCRPCCore::DeleteSnapshot(int count, const int* numbers)
{
    return Command(Action::DeleteSnapshot, {"KCRPCCore::DeleteSnapshot", "DeleteSnapshot"},
                   I_KCRPCHandler::DeleteSnapshot, count, std::vector(numbers, numbers + count));
}

int KCRPCCore::MoveSnapshot(int source, int destination)
{
    return Command(Action::MoveSnapshot, {"KCRPCCore::MoveSnapshot", "MoveSnapshot"},
                   I_KCRPCHandler::MoveSnapshot, source, destination);
}

int KCRPCCore::DuplicateSnapshot(int number)
{
    return Command(Action::DuplicateSnapshot, {"KCRPCCore::DuplicateSnapshot", "DuplicateSnapshot"},
                   I_KCRPCHandler::DuplicateSnapshot, number);
}

int KCRPCCore::HighlightSnapshot(int number)
{
    return Command(Action::HighlightSnapshot, {"KCRPCCore::HighlightSnapshot", "HighlightSnapshot"},
                   I_KCRPCHandler::HighlightSnapshot, number);
}

int KCRPCCore::GetSnapshotName(int number, char* name)
{
    return Query<KCGetSnapshotNameRequest>({"KCRPCCore::GetSnasphotName", "GetSnapshotName"},
                                           IntoText(name, RPX_NAME_SIZE), I_KCRPCHandler::GetSnapshotName,
                                           number);
}

int KCRPCCore::GetListOfSnapshots(RPX_OCCUPIED_SNAPSHOTS* snapshots)
{
    const auto take = [&](const auto& answer) { FillSnapshotList(answer, snapshots); };
    return Admitted([&] { return GetListOfSnapshotsWithoutValidation(Reporting::All, take); });
}

int KCRPCCore::GetListOfSnapshotsWithoutValidation(Reporting reporting,
                                                   const std::function<void(const SNAPSHOTS_INFO&)>& take)
{
    return Fetch<KCGetListOfSnapshotsRequest>(
        reporting, {"KCRPCCore::GetListOfSnapshotsWithoutValidation", "GetListOfSnapshots"}, take,
        I_KCRPCHandler::GetListOfSnapshots);
}

int KCRPCCore::GetCurrentSnapshotNumber(int* number, Reporting reporting)
{
    return Admitted([&] {
        return Fetch<KCGetCurrentSnapshotNumberRequest>(
            reporting, {"KCRPCCore::GetCurrentSnapshotNumber", "GetCurrentSnapshotNumber"}, Into(number),
            I_KCRPCHandler::GetCurrentSnapshotNumber);
    });
}
