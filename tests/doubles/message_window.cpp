#include "platform/message_window.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace platform {
namespace {

using Queue = std::deque<WindowMessage>;

std::mutex mutex;
std::map<std::string, unsigned> ids;
std::set<Queue*> queues;

} // namespace

unsigned RegisterMessage(const char* name)
{
    const std::scoped_lock lock(mutex);
    return ids.try_emplace(name, 0xC000 + ids.size()).first->second;
}

void BroadcastMessage(WindowMessage message)
{
    const std::scoped_lock lock(mutex);
    for (Queue* queue : queues)
        queue->push_back(message);
}

struct MessageWindow::State : Queue {};

MessageWindow::MessageWindow(const char*, const char*) : m_state(std::make_unique<State>())
{
    const std::scoped_lock lock(mutex);
    queues.insert(m_state.get());
}

MessageWindow::~MessageWindow()
{
    const std::scoped_lock lock(mutex);
    queues.erase(m_state.get());
}

std::optional<WindowMessage> MessageWindow::TakeMessage() const
{
    const std::scoped_lock lock(mutex);
    if (m_state->empty())
        return std::nullopt;
    const WindowMessage message = m_state->front();
    m_state->pop_front();
    return message;
}

} // namespace platform
