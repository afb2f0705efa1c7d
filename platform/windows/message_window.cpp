#include "platform/message_window.h"

#include <windows.h>

namespace platform {

unsigned RegisterMessage(const char* name)
{
    return RegisterWindowMessageA(name);
}

void BroadcastMessage(WindowMessage message)
{
    PostMessageA(HWND_BROADCAST, message.id, message.wParam, 0);
}

struct MessageWindow::State {
    std::unique_ptr<HWND__, decltype(&DestroyWindow)> window{nullptr, DestroyWindow};
};

MessageWindow::MessageWindow(const char* windowClass, const char* title) : m_state(std::make_unique<State>())
{
    constexpr int side = 10;
    m_state->window.reset(CreateWindowExA(0, windowClass, title, 0, 0, 0, side, side, nullptr, nullptr,
                                          GetModuleHandleA(nullptr), nullptr));
}

MessageWindow::~MessageWindow() = default;

std::optional<WindowMessage> MessageWindow::TakeMessage() const
{
    // The system gives the thread an input-method window too, which gets its own copy of a broadcast.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (!message.hwnd || message.hwnd == m_state->window.get())
            return WindowMessage{message.message, message.wParam};
    }
    return std::nullopt;
}

} // namespace platform
