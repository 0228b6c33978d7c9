#pragma once
// Auto-reset event: a successful wait consumes the signal.
//
// Set      signals; one waiter (now or later) is released and the signal is consumed.
// Pulse    releases a thread that is waiting at this moment and leaves the event
//          unsignalled; with no waiter it does nothing (as the classic primitive).
// Reset    clears the signal.
// Poll     zero-time-out wait: consumes and reports a pending signal.
// IsSet    looks at the signal without consuming it.
// Wait     waits (with a predicate, so spurious wake-ups never count) until set or pulsed.
//
// A wake that must not be lost (the frame worker's) uses Set, which stays
// pending until the next wait, rather than Pulse.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace ond {

class AutoResetEvent {
public:
    void Set();
    void Pulse();
    void Reset();
    bool Poll();
    bool IsSet() const;
    void Wait();
    // Returns true when released by a signal or pulse, false on time-out.
    bool WaitFor(std::chrono::milliseconds timeout);

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool signalled_ = false;
    int waiters_ = 0;
    std::uint64_t pulses_ = 0; // generation of pulses released
    int pulseReleases_ = 0;    // waiters still to be released by pulses
};

} // namespace ond
