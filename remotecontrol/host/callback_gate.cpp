#include "remotecontrol/host/callback_gate.h"

#include <algorithm>

CallbackGate::Pass::~Pass()
{
    if (m_entered)
        m_gate.Leave();
}

bool CallbackGate::Close(std::chrono::milliseconds patience, const std::function<bool()>& confirm)
{
    const std::scoped_lock lock(m_monitor);
    if (m_state != State::Open || IsCallerInside())
        return false;

    m_state = State::Closing;
    const bool closed = m_monitor.wait_for(patience, [&] { return m_inside.empty(); }) && confirm();
    m_state = closed ? State::Closed : State::Open;
    if (closed)
        m_closer = kvThread::GetCurrentThreadRef();
    m_monitor.notify_all();
    return closed;
}

bool CallbackGate::Enter()
{
    const std::scoped_lock lock(m_monitor);
    AwaitDecision();
    const kvThread::KCThreadRef caller = kvThread::GetCurrentThreadRef();
    if (m_state == State::Closed && caller != m_closer)
        return false;
    m_inside.push_back(caller);
    return true;
}

void CallbackGate::Leave()
{
    const std::scoped_lock lock(m_monitor);
    m_inside.erase(std::ranges::find(m_inside, kvThread::GetCurrentThreadRef()));
    m_monitor.notify_all();
    AwaitDecision();
}

bool CallbackGate::IsCallerInside() const
{
    return std::ranges::count(m_inside, kvThread::GetCurrentThreadRef()) > 0;
}

// A nested callback goes on: the decision is waiting for its outer one.
void CallbackGate::AwaitDecision()
{
    m_monitor.wait([&] { return m_state != State::Closing || IsCallerInside(); });
}
