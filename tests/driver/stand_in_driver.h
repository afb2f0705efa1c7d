#pragma once

#include "tests/driver/frames.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

namespace support {

/// Plays the audio network's kernel driver: its four controls, and a receive ring for each bound device.
/// It refuses a control whose buffers are not exactly right, and frees a ring with its device.
/// Any thread may call any member. There is one at a time, and it outlives what has it open.
///
///     StandInDriver driver({{mac, "Stage"}}, LoadLibraryA("PraxitoneRemote.dll"));
///     ... start the library ...
///     ASSERT_TRUE(Eventually([&] { return driver.IsBound(mac); }));
///     port = AnnouncedPort(driver.Ask(mac, ConnectionInfoCommand(mac)));
class StandInDriver {
public:
    static constexpr std::uint32_t kVersionControl = 0x80000404;
    static constexpr std::uint32_t kListControl = 0x80001004;
    static constexpr std::uint32_t kBindControl = 0x80001008;
    static constexpr std::uint32_t kSendControl = 0x80001011;

    // Offsets in a ring.
    static constexpr std::size_t kStatus = 0;
    static constexpr std::size_t kWriteIndex = 4;

    struct Adapter {
        Mac mac;
        std::string name;
    };

    struct Condition {
        bool present = true;
        std::uint32_t version = 17;
        std::uint32_t failingControl = 0;
        /// What a new ring's write index starts as.
        std::uint32_t firstWriteIndex = 0;
    };

    /// On Windows it serves the calls that `module` makes; by default, this program.
    explicit StandInDriver(std::vector<Adapter> adapters, void* module = nullptr);

    void SetCondition(const Condition& condition);

    // The network's side. What goes to an adapter that nobody has bound is lost.

    /// Fills the next slot, read or not, as the driver would.
    void Deliver(const Mac& adapter, const Frame& frame, std::optional<std::uint32_t> claimedLength = {});
    /// Overwrites one 32-bit word of the ring.
    void SetRingWord(const Mac& adapter, std::size_t offset, std::uint32_t value);
    /// Waits for the oldest frame sent and not yet taken. Empty when patience runs out.
    Frame NextSent(const Mac& adapter);
    /// Delivers a frame and waits for the next one sent. Asks again while there is none, since a frame
    /// that arrives just as the adapter is being bound counts as an old one.
    Frame Ask(const Mac& adapter, const Frame& frame);

    bool IsBound(const Mac& adapter) const;
    std::size_t OpenDevices() const;
    unsigned OpenAttempts() const;

    // The system's side.

    /// A number from 1 up; 0 refuses.
    unsigned Open(std::string_view link);
    bool Control(unsigned device, std::uint32_t code, std::span<const std::byte> input,
                 std::span<std::byte> output);
    void Close(unsigned device);

private:
    struct Device {
        std::optional<Mac> adapter;
        std::vector<std::uint32_t> ring;
        std::uint32_t nextSlot = 0;
    };

    /// Routes the system's device calls here until the result is released.
    static std::shared_ptr<void> Install(StandInDriver& driver, void* module);

    Frame AdapterList() const;
    bool Bind(Device& device, const Frame& request);
    Frame TakeSent(const Mac& adapter, std::chrono::milliseconds limit);

    const std::vector<Adapter> m_adapters;
    mutable std::mutex m_mutex;
    std::condition_variable m_frameSent;
    Condition m_condition;
    unsigned m_openAttempts = 0;
    std::map<unsigned, Device> m_devices;
    std::map<Mac, std::deque<Frame>> m_sent;
    std::shared_ptr<void> m_installation;
};

} // namespace support
