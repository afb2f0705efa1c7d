#include "remotecontrol/launch/attention_window.h"

#include "platform/message_window.h"
#include "remotecontrol/debug_trace.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kMessageName = "KCPX_PRAXITONE_NEEDS_ATTENTION";
constexpr std::uintptr_t kStopListening = 0;
constexpr auto kPollInterval = 100ms;
constexpr auto kOpeningPatience = 2000ms;

} // namespace

void AttentionWindow::Open()
{
    const std::scoped_lock lock(m_monitor);
    if (m_phase == Phase::Closed) {
        m_thread.stop(); // past its last use of the lock, and of the host
        if (m_thread.start([this] { PXNeedsAttentionThreadFunc(); }))
            m_phase = Phase::Opening;
    }
    m_monitor.wait_for(kOpeningPatience, [&] { return m_phase != Phase::Opening; });
}

// The stop interrupts the thread's sleep, and nothing else waits. A broadcast stop message would end
// the windows of every other core too, in this process and others.
void AttentionWindow::Close()
{
    m_thread.stop();
}

void AttentionWindow::PXNeedsAttentionThreadFunc()
{
    const unsigned id = platform::RegisterMessage(kMessageName);
    const platform::MessageWindow window("Button", "DummyWindow");

    for (bool possible = id != 0; GoOn(possible);) {
        const auto message = window.TakeMessage();
        if (message && message->id == id) {
            possible = message->wParam != kStopListening;
            if (!possible)
                continue;
            if (const auto needsAttention = m_host[&RPX_CALLBACK_TABLE::praxitoneNeedsAttentionNotifyProc]) {
                DebugTrace("%s:", "KCRPCCore::PXNeedsAttentionThreadFunc");
                needsAttention();
            }
        }
        possible = m_thread.sleep(kPollInterval);
    }
}

// Decided under the lock, so that an Open either keeps this thread going or knows that it ends.
bool AttentionWindow::GoOn(bool possible)
{
    const std::scoped_lock lock(m_monitor);
    const auto flags = m_state.Get();
    const bool goOn = possible && (flags.attention || (flags.initialised && !flags.started));
    m_phase = goOn ? Phase::Listening : Phase::Closed;
    m_monitor.notify_all();
    return goOn;
}
