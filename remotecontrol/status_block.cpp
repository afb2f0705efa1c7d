#include "remotecontrol/status_block.h"

#include "foundation/fixed_string.h"

#include <algorithm>
#include <cstddef>
#include <span>

struct SharedSystemStatusBlock {
    static constexpr int kMaxMirrors = 8;

    struct Mirror {
        char peer[RPX_ADDRESS_SIZE]; // not terminated when full
        std::int32_t state;
    };

    // The other process writes the count too, so it is not trusted.
    std::span<Mirror> Mirrors() { return std::span(mirrors, std::clamp(mirrorCount, 0, kMaxMirrors)); }

    Mirror* Find(const std::string& peer)
    {
        using Address = kvKalvoV9_9::KCFixedString<RPX_ADDRESS_SIZE>;
        const Address wanted(peer.c_str());
        for (Mirror& mirror : Mirrors()) {
            if (wanted.case_insensitive_compare(Address(mirror.peer, RPX_ADDRESS_SIZE)) == 0)
                return &mirror;
        }
        return nullptr;
    }

    Mirror* Add(const std::string& peer)
    {
        const auto used = static_cast<int>(Mirrors().size());
        if (used == kMaxMirrors)
            return nullptr;
        mirrors[used] = {};
        peer.copy(mirrors[used].peer, RPX_ADDRESS_SIZE);
        mirrorCount = used + 1;
        return &mirrors[used];
    }

    RPX_SYSTEM_STATUS words;
    std::int32_t mirrorCount;
    Mirror mirrors[kMaxMirrors];
    std::uint32_t readCounter;
};

static_assert(offsetof(SharedSystemStatusBlock, mirrors) == 20);
static_assert(offsetof(SharedSystemStatusBlock, readCounter) == 564);
static_assert(sizeof(SharedSystemStatusBlock) == 568);

template <class Access>
int StatusBlock::WithBlock(Access access)
{
    using Outcome = platform::NamedMutex::Outcome;
    constexpr std::chrono::milliseconds patience{2000};

    const Outcome outcome = m_mutex.Acquire(patience);
    const int result = outcome == Outcome::Acquired
                           ? access(*static_cast<SharedSystemStatusBlock*>(m_memory.Data()))
                           : RPX_TIMEOUT;
    if (outcome != Outcome::Failed)
        m_mutex.Release();
    return result;
}

bool StatusBlock::Open()
{
    if (!m_memory.Open("Local\\KalvoSharedSystemStatus", sizeof(SharedSystemStatusBlock)) ||
        !m_mutex.Open("Local\\KalvoSharedSystemStatusMutex"))
        return false;

    WithBlock([](auto& block) {
        block.words = {.ioBox = RPX_UNIT_UNKNOWN,
                       .fgs = RPX_UNIT_UNKNOWN,
                       .audio = RPX_UNIT_OFF,
                       .daw = RPX_UNIT_UNKNOWN};
        block.mirrorCount = 0;
        block.readCounter = 0;
        return RPX_OK;
    });
    return true;
}

void StatusBlock::SetWord(Word word, bool on)
{
    WithBlock([&](auto& block) {
        block.words.*word = on ? RPX_UNIT_ON : RPX_UNIT_OFF;
        return RPX_OK;
    });
}

int StatusBlock::ReadWords(RPX_SYSTEM_STATUS& status)
{
    return WithBlock([&](auto& block) {
        status = block.words;
        ++block.readCounter;
        return RPX_OK;
    });
}

int StatusBlock::GetMirrorState(const std::string& peer, int& state)
{
    return WithBlock([&](auto& block) {
        const auto* mirror = block.Find(peer);
        state = mirror ? mirror->state : kMirrorUnknown;
        return RPX_OK;
    });
}

int StatusBlock::SetMirrorState(const std::string& peer, int state)
{
    return WithBlock([&](auto& block) {
        auto* mirror = block.Find(peer);
        if (!mirror)
            mirror = block.Add(peer);
        if (!mirror)
            return RPX_INTERNAL_ERROR;
        mirror->state = state;
        return RPX_OK;
    });
}
