// The console's side of the twenty callbacks.
#pragma once

#include "include/rpx.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

using Lines = std::vector<std::string>;

/// Writes each callback down as a line: its name without "Proc" or "NotifyProc", then its arguments,
/// as in "completion 0" and "mirrorStatus 192.0.2.7 2". A connection status reads
/// "connectionStatus STATUS ADDRESS PORT MIRRORING_PORT MACHINE"; of racks the line has the count.
/// The recorder's address is the host context.
class Recorder {
public:
    static RPX_CALLBACK_TABLE Callbacks();

    /// Waits until there are `count` lines, then hands over and forgets all there are.
    Lines Take(size_t count = 0);

    /// Waits for a line that starts so, then hands over and forgets the lines up to and with it.
    Lines TakeThrough(const std::string& start);

    /// Whether there is a line, or one comes in that time. For showing that none does.
    bool IsCalledWithin(std::chrono::milliseconds time);

    /// Runs inside every later callback, before its line is written down.
    void During(std::function<void(const std::string& line)> action);

    std::thread::id LastThread() const;
    RPX_RACKS_BATCH_INFO_EX LastRacks() const; ///< of either callback

private:
    template <class... Arguments>
    static void Note(void* context, const char* name, const Arguments&... arguments);
    static void Keep(void* context, const RPX_RACKS_BATCH_INFO_EX& racks);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Lines m_lines;
    std::function<void(const std::string&)> m_action;
    std::thread::id m_lastThread;
    RPX_RACKS_BATCH_INFO_EX m_lastRacks{};
};

} // namespace support
