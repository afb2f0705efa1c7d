// What this process holds. Windows only.
#pragma once

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace support {

struct Census {
    int threads = 0;
    int handles = 0;
    int inheritableHandles = 0;
    int threadSlots = 0;
    int heapBlocks = 0;
    int heapBytes = 0;
};

inline void CountHeaps(Census& census)
{
    HANDLE heaps[64];
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                ++census.heapBlocks;
                census.heapBytes += entry.cbData;
            }
        }
        HeapUnlock(heap);
    }
}

inline void CountHandles(Census& census)
{
    constexpr std::uintptr_t step = 4, highest = 0x2000;
    for (std::uintptr_t value = step; value < highest; value += step) {
        if (DWORD flags = 0; GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++census.handles;
            census.inheritableHandles += flags & HANDLE_FLAG_INHERIT;
        }
    }
}

inline void CountThreads(Census& census)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{sizeof entry};
    for (bool more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        census.threads += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
}

/// Slots of thread-local storage. Those in use are those that cannot be had.
inline void CountThreadSlots(Census& census)
{
    constexpr int all = 1088;
    std::vector<DWORD> vacant;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        vacant.push_back(slot);
    for (const DWORD slot : vacant)
        TlsFree(slot);
    census.threadSlots = all - vacant.size();
}

inline Census TakeCensus()
{
    Census census;
    CountThreadSlots(census);
    CountHandles(census);
    CountThreads(census);
    CountHeaps(census);
    return census;
}

} // namespace support
