#pragma once

#include "include/rpx.h"
#include "platform/shared_memory.h"

#include <string>

/// A peer's place in mirroring. The rack host may use other values, which mean nothing here.
enum MirrorState : int {
    kMirrorUnknown = 0,
    kMirrorTransferring = 1,
    kMirrorInStep = 2,
    kMirrorActive = 3,
    kMirrorEnded = 4,
    kMirrorBroken = 5,
};

struct SharedSystemStatusBlock;

/// The named memory that the library shares with a rack host on the same computer. An access that
/// cannot have the block's mutex within 2 s, or finds it abandoned, is skipped and gives RPX_TIMEOUT.
class StatusBlock {
public:
    using Word = int RPX_SYSTEM_STATUS::*;

    /// Creates or opens the block and writes its start values. Before any other thread uses it.
    bool Open();

    void SetWord(Word word, bool on);
    /// Counts the read, for the rack host to see.
    int ReadWords(RPX_SYSTEM_STATUS& status);

    int GetMirrorState(const std::string& peer, int& state);
    /// RPX_INTERNAL_ERROR when the table has no room for a new peer.
    int SetMirrorState(const std::string& peer, int state);

private:
    template <class Access>
    int WithBlock(Access access);

    platform::SharedMemory m_memory;
    platform::NamedMutex m_mutex;
};
