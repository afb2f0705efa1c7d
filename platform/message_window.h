// Window messages, as a way for one program to call out to all others.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

struct WindowMessage {
    unsigned id;
    std::uintptr_t wParam;
};

/// The same id for the same name in every program; 0 on failure.
unsigned RegisterMessage(const char* name);

/// Posts it to every top-level window.
void BroadcastMessage(WindowMessage message);

/// A top-level window that is never shown, so that broadcasts reach the thread that owns it.
class MessageWindow {
public:
    MessageWindow(const char* windowClass, const char* title);
    ~MessageWindow();

    /// The thread's next message, without waiting and without dispatching it.
    std::optional<WindowMessage> TakeMessage() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
