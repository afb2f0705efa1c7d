// Between the wire's records and the host's flat ones. Each Fill writes every byte of its record.
#pragma once

#include "include/rpx.h"
#include "remotecontrol/wire_records.h"

#include <span>

/// Cuts the text to fit, and pads the field with at least one zero byte.
void FillText(const char* text, std::span<char> field);
inline void FillText(const std::string& text, std::span<char> field)
{
    FillText(text.c_str(), field);
}

/// Up to the first zero byte or the field's end.
std::string ReadText(std::span<const char> field);

void FillRacksInfo(const std::vector<PX_RACK_INFO>& racks, RPX_RACKS_BATCH_INFO* out);
void FillRacksInfoEx(const std::vector<PX_RACK_INFO>& racks, RPX_RACKS_BATCH_INFO_EX* out);
void FillPresetNameList(const std::vector<std::string>& names, RPX_PRESETS_LIST* out);
void FillSnapshotList(const SNAPSHOTS_INFO& snapshots, RPX_OCCUPIED_SNAPSHOTS* out);
void FillSessionTemplates(const SESSION_TEMPLATES_INFO& templates, RPX_SESSION_TEMPLATES* out);
void FillConnectionStatus(const PX_CONNECTION_STATUS& status, RPX_CONNECTION_STATUS* out);

SNAPSHOTS_BATCH_INFO ReadSnapshotBatch(const RPX_SNAPSHOTS_BATCH_INFO* batch);
PX_CONSOLE_CHANNEL_BATCH_INFO ReadChannelNames(const RPX_CONSOLE_CHANNEL_NAMES* channels);
