#include "remotecontrol/host/flat_records.h"

#include <algorithm>
#include <cstring>

namespace {

// Not by assigning {}: that could put a temporary of 68 KB on a host thread's stack.
template <class Record>
void Begin(Record* out, int count)
{
    std::memset(out, 0, sizeof *out);
    out->count = count;
}

int CountOf(const auto& list)
{
    return static_cast<int>(list.size());
}

const char* TextAt(const std::vector<std::string>& names, int index)
{
    return names[index].c_str();
}

const char* TextAt(const rpc::text_list& names, int index)
{
    return names.c_str(index);
}

/// Fills as many fields as the count, the names and the array allow, and answers how many.
template <std::size_t Capacity, std::size_t Size>
int FillNames(const auto& names, int count, char (&fields)[Capacity][Size])
{
    const int filled = std::clamp(std::min(count, CountOf(names)), 0, int{Capacity});
    for (int i = 0; i < filled; ++i)
        FillText(TextAt(names, i), fields[i]);
    return filled;
}

void FillRack(const PX_RACK_INFO& rack, RPX_RACK_INFO& out)
{
    out.index = rack.index;
    FillText(rack.name, out.name);
    out.startingInputChannel = rack.startingInputChannel;
    out.value1 = rack.value1;
    out.value3 = rack.value3;
    out.value6 = rack.value6;
    out.value2 = rack.value2;
    out.value4 = rack.value4;
}

void FillRack(const PX_RACK_INFO& rack, RPX_RACK_INFO_EX& out)
{
    FillRack(rack, out.rack);
    const auto firstEmpty = std::ranges::find_if(rack.shortNames, [](auto& name) { return name.empty(); });
    FillNames(rack.shortNames, static_cast<int>(firstEmpty - rack.shortNames.begin()), out.shortNames);
    FillText(rack.extendedText, out.extendedText);
}

template <class Batch>
void FillRacks(const std::vector<PX_RACK_INFO>& racks, Batch* out)
{
    Begin(out, CountOf(racks));
    if (out->count > RPX_MAX_RACKS)
        return;
    for (int i = 0; i < out->count; ++i)
        FillRack(racks[i], out->racks[i]);
}

} // namespace

void FillText(const char* text, std::span<char> field)
{
    std::strncpy(field.data(), text, field.size() - 1);
    field.back() = '\0';
}

std::string ReadText(std::span<const char> field)
{
    return {field.begin(), std::ranges::find(field, '\0')};
}

void FillRacksInfo(const std::vector<PX_RACK_INFO>& racks, RPX_RACKS_BATCH_INFO* out)
{
    FillRacks(racks, out);
}

void FillRacksInfoEx(const std::vector<PX_RACK_INFO>& racks, RPX_RACKS_BATCH_INFO_EX* out)
{
    FillRacks(racks, out);
}

void FillPresetNameList(const std::vector<std::string>& names, RPX_PRESETS_LIST* out)
{
    Begin(out, CountOf(names));
    FillNames(names, out->count, out->names);
}

// The names are most of the record, so each byte of it is written once.
void FillSnapshotList(const SNAPSHOTS_INFO& snapshots, RPX_OCCUPIED_SNAPSHOTS* out)
{
    out->count = snapshots.count;
    const int filled =
        FillNames(snapshots.names, std::min(out->count, CountOf(snapshots.indexes)), out->names);
    std::memset(out->names + filled, 0, sizeof out->names[0] * (RPX_MAX_SNAPSHOTS - filled));
    std::fill(std::copy_n(snapshots.indexes.begin(), filled, out->indexes), std::end(out->indexes), 0);
}

void FillSessionTemplates(const SESSION_TEMPLATES_INFO& templates, RPX_SESSION_TEMPLATES* out)
{
    Begin(out, templates.count);
    FillNames(templates.names, out->count, out->names);
}

void FillConnectionStatus(const PX_CONNECTION_STATUS& status, RPX_CONNECTION_STATUS* out)
{
    FillText(status.machineName, out->machineName);
    FillText(status.ipAddress, out->ipAddress);
    out->status = status.connected ? RPX_CONNECTED : RPX_DISCONNECTED;
    out->port = status.port;
    out->mirroringPort = status.mirroringPort;
}

SNAPSHOTS_BATCH_INFO ReadSnapshotBatch(const RPX_SNAPSHOTS_BATCH_INFO* batch)
{
    SNAPSHOTS_BATCH_INFO record;
    // The count alone tells the record's length, which may be less than the declared one; the exports
    // refuse a count beyond it.
    for (const RPX_SNAPSHOT_INFO& snapshot : std::span(batch->snapshots, std::max(batch->count, 0))) {
        record.indexes.push_back(snapshot.index);
        record.names.push_back(ReadText(snapshot.name));
    }
    return record;
}

PX_CONSOLE_CHANNEL_BATCH_INFO ReadChannelNames(const RPX_CONSOLE_CHANNEL_NAMES* channels)
{
    PX_CONSOLE_CHANNEL_BATCH_INFO record;
    for (int channel = 0; channel < RPX_CONSOLE_CHANNELS; ++channel) {
        record.indexes.push_back(channel);
        record.names.push_back(ReadText(channels->names[channel]));
    }
    return record;
}
