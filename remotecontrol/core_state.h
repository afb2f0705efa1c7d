#pragma once

#include "foundation/threads/monitor.h"

/// Where the core and its rack host stand in their lives. Each change is one step under one lock.
class CoreState {
public:
    /// How a call takes the busy mark.
    enum class Turn {
        TakeOrRefuse, ///< as the console's calls do: they answer RPX_BUSY
        Await,        ///< until the call that has it lets it go, ahead of any that come later
    };

    /// Admits one call at a time to the rack host. False when another has it, or release has begun.
    class BusyMark {
    public:
        explicit BusyMark(CoreState& state, Turn turn = Turn::TakeOrRefuse);
        BusyMark(const BusyMark&) = delete;
        ~BusyMark();

        explicit operator bool() const { return m_taken; }

    private:
        CoreState& m_state;
        bool m_taken = false;
    };

    struct Flags {
        bool launchMode = false;
        bool initialised = false;
        bool ready = false;
        bool started = false;     ///< the rack host has reported its start
        bool crashed = false;     ///< its process has ended, however, and not come back yet
        bool shutDown = false;    ///< it has agreed to end
        bool startFailed = false; ///< it has reported that it could not start: the handle is done with
        bool attention = false;   ///< it may ask for the user although it has started
        bool destroying = false;  ///< release has begun
    };

    Flags Get() const;
    bool IsBusy() const;

    void Initialise(bool launchMode);
    void SetAttention(bool attention);
    void ShutdownCompleted();

    /// False once release has begun: nothing is launched any more.
    bool BeginLaunch();
    void LaunchFailed();
    /// Answers whether this start is a recovery.
    bool RackHostStarted();
    void RackHostFailedToStart();
    void RackHostEnded();

    /// `linked`: the link to the rack host is up, so that a shutdown can reach it.
    bool CanRelease(bool linked) const;
    /// Begins the release if it can.
    bool TryBeginRelease(bool linked);
    void BeginRelease();

private:
    bool MayRelease(bool linked) const;
    void LetGoOfTheMark();

    mutable kvThread::Monitor m_lock;
    Flags m_flags;
    const BusyMark* m_busy = nullptr;
    int m_awaiting = 0; ///< calls that await their turn
};
