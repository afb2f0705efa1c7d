/*
 * Answers device calls from state kept under one mutex: numbered open devices, each with its own
 * ring once bound, and a queue of sent frames per adapter address. A device is opened, then bound
 * through Control, which hands back the address of its ring. From then on Deliver writes frames
 * into that ring, and the send control queues frames for NextSent and Ask to take. The queues
 * belong to addresses, not devices, so frames sent before a Close can still be taken after it.
 */
#include "tests/driver/stand_in_driver.h"

#include "tests/support/wait.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace support {
namespace {

constexpr std::string_view kLink = R"(\\.\KalvoVoxlaneInterfaceDeviceLink)";

constexpr std::size_t kListSize = 2624;
constexpr std::size_t kNameSize = 256;

// The status and the write index take the first two words. A slot is a length word and room for
// 1500 bytes of frame, so slot 2 starts at 8 + 2 * 1504 = 3016.
constexpr std::size_t kFirstSlot = 8;
constexpr std::size_t kSlotSize = 1504;
constexpr std::uint32_t kSlots = 50;
constexpr std::size_t kWord = sizeof(std::uint32_t);

constexpr std::chrono::seconds kAskAgain{2};

template <class Value>
Frame BytesOf(Value value)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    return {bytes, bytes + sizeof value};
}

bool Answer(std::span<std::byte> output, const Frame& answer)
{
    if (output.size() != answer.size())
        return false;
    std::memcpy(output.data(), answer.data(), answer.size());
    return true;
}

// The offset is in bytes: 4 means word 1, and one past the ring's end throws. The release order
// lets a reader that acquires this word see everything written to the ring before it.
void Publish(std::vector<std::uint32_t>& ring, std::size_t offset, std::uint32_t value)
{
    std::atomic_ref(ring.at(offset / kWord)).store(value, std::memory_order_release);
}

} // namespace

// m_installation is declared last, so calls are routed here only once the other members exist, and
// its share is let go before they are destroyed.
StandInDriver::StandInDriver(std::vector<Adapter> adapters, void* module)
    : m_adapters(std::move(adapters)), m_installation(Install(*this, module))
{
}

void StandInDriver::SetCondition(const Condition& condition)
{
    const std::scoped_lock lock(m_mutex);
    m_condition = condition;
}

void StandInDriver::Deliver(const Mac& adapter, const Frame& frame,
                            std::optional<std::uint32_t> claimedLength)
{
    const std::scoped_lock lock(m_mutex);
    for (auto& [number, device] : m_devices) {
        if (device.adapter != adapter)
            continue;
        const std::size_t slot = kFirstSlot + device.nextSlot * kSlotSize;
        std::copy_n(frame.begin(), std::min(frame.size(), kSlotSize - kWord),
                    reinterpret_cast<std::uint8_t*>(device.ring.data()) + slot + kWord);
        // The length follows the bytes and the index follows both, so a reader that acquires the
        // new index finds the slot complete. Without a claimed length this is the frame's full
        // size, even where the copy was cut to 1500 bytes.
        Publish(device.ring, slot, claimedLength.value_or(frame.size()));
        device.nextSlot = (device.nextSlot + 1) % kSlots;
        Publish(device.ring, kWriteIndex, device.nextSlot);
    }
}

void StandInDriver::SetRingWord(const Mac& adapter, std::size_t offset, std::uint32_t value)
{
    const std::scoped_lock lock(m_mutex);
    for (auto& [number, device] : m_devices)
        if (device.adapter == adapter)
            Publish(device.ring, offset, value);
}

Frame StandInDriver::NextSent(const Mac& adapter)
{
    return TakeSent(adapter, kPatience);
}

Frame StandInDriver::Ask(const Mac& adapter, const Frame& frame)
{
    Frame answer;
    // Dividing the durations gives a whole number of tries. What ends the loop is the oldest frame
    // in the queue, whichever delivery prompted it.
    for (auto tries = kPatience / kAskAgain; tries > 0 && answer.empty(); --tries) {
        Deliver(adapter, frame);
        answer = TakeSent(adapter, kAskAgain);
    }
    return answer;
}

Frame StandInDriver::TakeSent(const Mac& adapter, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // The wait gives up the lock, but a map's references stay valid while other threads add queues
    // for other adapters.
    std::deque<Frame>& sent = m_sent[adapter];
    if (!m_frameSent.wait_for(lock, limit, [&] { return !sent.empty(); }))
        return {};
    Frame frame = std::move(sent.front());
    sent.pop_front();
    return frame;
}

bool StandInDriver::IsBound(const Mac& adapter) const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_devices, [&](const auto& entry) { return entry.second.adapter == adapter; });
}

std::size_t StandInDriver::OpenDevices() const
{
    const std::scoped_lock lock(m_mutex);
    return m_devices.size();
}

unsigned StandInDriver::OpenAttempts() const
{
    const std::scoped_lock lock(m_mutex);
    return m_openAttempts;
}

unsigned StandInDriver::Open(std::string_view link)
{
    if (link != kLink)
        return 0;
    const std::scoped_lock lock(m_mutex);
    // Attempts on an absent device count too, so numbers are not reused: after one refusal the
    // first device opened is number 2.
    const unsigned number = ++m_openAttempts;
    if (!m_condition.present)
        return 0;
    m_devices.try_emplace(number);
    return number;
}

bool StandInDriver::Control(unsigned number, std::uint32_t code, std::span<const std::byte> input,
                            std::span<std::byte> output)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(input.data());
    const Frame request(first, first + input.size());

    const std::scoped_lock lock(m_mutex);
    Device& device = m_devices.at(number);
    if (code == m_condition.failingControl)
        return false;
    switch (code) {
    case kVersionControl: return input.empty() && Answer(output, BytesOf(m_condition.version));
    case kListControl: return input.empty() && Answer(output, AdapterList());
    case kBindControl: return Bind(device, request) && Answer(output, BytesOf(device.ring.data()));
    case kSendControl:
        if (!device.adapter || output.data() != input.data() || output.size() != input.size())
            return false;
        m_sent[*device.adapter].push_back(request);
        // Waiters for different adapters share this condition variable, so all are woken and each
        // looks at its own queue.
        m_frameSent.notify_all();
        return true;
    default: return false;
    }
}

void StandInDriver::Close(unsigned number)
{
    const std::scoped_lock lock(m_mutex);
    m_devices.erase(number);
}

// The count is the true one, even when the list has no room for so many.
Frame StandInDriver::AdapterList() const
{
    Frame list = BytesOf(static_cast<std::uint32_t>(m_adapters.size()));
    for (Adapter adapter : m_adapters) {
        // The loop works on a copy, so the name can be padded with zeros, or cut, to its fixed 256
        // bytes.
        adapter.name.resize(kNameSize);
        list = Join(list, adapter.mac, adapter.name);
    }
    list.resize(kListSize);
    return list;
}

bool StandInDriver::Bind(Device& device, const Frame& request)
{
    // A request matches only if it is an adapter's address followed by 256 zero bytes; one that
    // fills in the name is refused.
    const auto wanted = std::ranges::find(
        m_adapters, request, [](const Adapter& each) { return Join(each.mac, Frame(kNameSize)); });
    if (wanted == m_adapters.end() || device.adapter)
        return false;
    // Slots hold stale bytes, never a convenient zero.
    device = {wanted->mac, std::vector<std::uint32_t>((kFirstSlot + kSlots * kSlotSize) / kWord, 0xEEEEEEEE),
              m_condition.firstWriteIndex % kSlots};
    Publish(device.ring, kStatus, 0);
    // The index is published as given, while nextSlot was reduced: a first index of 53 reads as
    // 53, the first frame goes into slot 3, and the index then becomes 4.
    Publish(device.ring, kWriteIndex, m_condition.firstWriteIndex);
    return true;
}

} // namespace support
