// The records that travel between the library and the rack host. Each serialize() gives the wire order.
// A field with a number for a name means something to the rack host alone.
#pragma once

#include "rpc/text_list.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Names a request. Every order carries one, and the rack host hands it back with its answers.
using RequestHandle = std::int64_t;

/// The versioned records have fields at these two archive versions, and none at any other.
inline constexpr int kBasicArchiveVersion = 0;
inline constexpr int kExtendedArchiveVersion = 1;

/// Tells the rack host where to call back.
struct PX_INIT_INFORMATION {
    /// The console's type or its name.
    std::string console;
    int notificationPort = 0;

    void serialize(auto& archive) { archive(console, notificationPort); }
    bool operator==(const PX_INIT_INFORMATION&) const = default;
};

struct PX_CONNECTION_STATUS {
    int port = -1;
    bool connected = false;
    std::string machineName;
    std::string ipAddress;
    int mirroringPort = 0;

    void serialize(auto& archive)
    {
        if (archive.version() == kBasicArchiveVersion || archive.version() == kExtendedArchiveVersion)
            archive(port, connected, machineName, ipAddress);
        if (archive.version() == kExtendedArchiveVersion)
            archive(mirroringPort);
    }
    bool operator==(const PX_CONNECTION_STATUS&) const = default;
};

struct AudioStatistics {
    std::array<unsigned, 8> values{};

    void serialize(auto& archive) { archive(values); }
    bool operator==(const AudioStatistics&) const = default;
};

/// A device of the audio network.
struct FGDEVICE {
    std::array<std::string, 4> texts;
    int value1 = -1;
    std::array<bool, 5> flags{};
    std::string lastText;
    AudioStatistics statistics;
    int value2 = -1;

    void serialize(auto& archive) { archive(texts, value1, flags, lastText, statistics, value2); }
    bool operator==(const FGDEVICE&) const = default;
};

struct PX_INVENTORY_INFO {
    std::array<int, 2> values{};
    std::array<std::string, 4> texts;
    std::array<std::vector<FGDEVICE>, 4> deviceLists;

    void serialize(auto& archive) { archive(values, texts, deviceLists); }
    bool operator==(const PX_INVENTORY_INFO&) const = default;
};

struct PX_RACK_INFO {
    int index = 0;
    std::string name;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int startingInputChannel = -1;
    int value6 = -1;
    std::vector<int> firstIndexes;
    std::vector<int> secondIndexes;
    int value7 = 0;
    int value8 = 0;
    std::array<bool, 5> flags{};
    std::vector<std::string> shortNames;
    std::string extendedText;

    void serialize(auto& archive)
    {
        if (archive.version() == kBasicArchiveVersion || archive.version() == kExtendedArchiveVersion)
            archive(index, name, value1, value2, value3, value4, startingInputChannel, value6, firstIndexes,
                    secondIndexes, value7, value8, flags);
        if (archive.version() == kExtendedArchiveVersion)
            archive(shortNames, extendedText);
    }
    bool operator==(const PX_RACK_INFO&) const = default;
};

struct PX_RACKS_INFO {
    std::vector<PX_RACK_INFO> racks;

    void serialize(auto& archive) { archive(racks); }
    bool operator==(const PX_RACKS_INFO&) const = default;
};

struct PX_RACK_CONTENTS {
    std::map<int, std::vector<std::string>> contents;

    void serialize(auto& archive) { archive(contents); }
    bool operator==(const PX_RACK_CONTENTS&) const = default;
};

struct PX_PLUG_INFO {
    std::array<bool, 6> flags{};
    int value = -1;

    void serialize(auto& archive) { archive(flags, value); }
    bool operator==(const PX_PLUG_INFO&) const = default;
};

/// The occupied snapshots. A sound sender makes both lists `count` long. A thousand names are asked
/// for often, and each is wanted only until it is copied into the host's record.
struct SNAPSHOTS_INFO {
    int count = 0;
    rpc::text_list names;
    std::vector<int> indexes;

    void serialize(auto& archive) { archive(count, names, indexes); }
    bool operator==(const SNAPSHOTS_INFO&) const = default;
};

/// Snapshots to name or to store; the lists run side by side.
struct SNAPSHOTS_BATCH_INFO {
    std::vector<int> indexes;
    std::vector<std::string> names;

    void serialize(auto& archive) { archive(indexes, names); }
    bool operator==(const SNAPSHOTS_BATCH_INFO&) const = default;
};

/// The console's channel names; the lists run side by side.
struct PX_CONSOLE_CHANNEL_BATCH_INFO {
    std::vector<int> indexes;
    std::vector<std::string> names;

    void serialize(auto& archive) { archive(indexes, names); }
    bool operator==(const PX_CONSOLE_CHANNEL_BATCH_INFO&) const = default;
};

/// A sound sender makes the list `count` long.
struct SESSION_TEMPLATES_INFO {
    int count = 0;
    std::vector<std::string> names;

    void serialize(auto& archive) { archive(count, names); }
    bool operator==(const SESSION_TEMPLATES_INFO&) const = default;
};

struct AVAILABLE_PRESETS_INFO {
    std::vector<std::string> names;

    void serialize(auto& archive) { archive(names); }
    bool operator==(const AVAILABLE_PRESETS_INFO&) const = default;
};
