#pragma once

#include "remotecontrol/wire_records.h"

#include <set>

namespace simulator {

enum PeerState { kUnknownPeer = 0, kReceiving = 1, kInStep = 2, kMirroring = 3, kRemoved = 4 };

/// What the stand-in holds: a small concert to begin with. Racks and snapshots go by their position.
struct Show {
    std::vector<PX_RACK_INFO> racks{{.index = 0, .name = "Drums", .startingInputChannel = 1},
                                    {.index = 1, .name = "Vocals", .startingInputChannel = 9},
                                    {.index = 2, .name = "Keys", .startingInputChannel = 13}};
    std::vector<std::string> presets{"Default", "Warm", "Bright"};
    std::vector<std::string> snapshots{"Soundcheck", "Opener", "Ballad", "Encore"};
    int currentSnapshot = 1;

    std::set<std::string> sessions{"Tonight"};
    std::string currentSession = "Tonight";
    std::vector<std::string> templates{"Empty", "Festival"};
    std::string sessionDirectory = "C:/Shows/Sessions";
    bool dirty = false;

    int operationMode = 1;
    int viewMode = 2;
    int mirroringMode = 2;
    std::map<std::string, int> mirrors; ///< a PeerState by peer address
};

} // namespace simulator
