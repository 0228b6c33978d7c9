/*
 * Auto-reset event on one mutex and condition variable: Set leaves a flag that the next waiter
 * consumes, while Pulse grants release tickets that only threads already waiting can take.
 */
#include "platform/AutoResetEvent.h"

namespace ond {

void AutoResetEvent::Set()
{
    {
        std::lock_guard lock(mutex_);
        signalled_ = true;
    }
    cv_.notify_one();
}

void AutoResetEvent::Pulse()
{
    {
        std::lock_guard lock(mutex_);
        // Waiters already covered by pending pulses get no second ticket: with 2 waiters and 2
        // pending releases, the pulse returns.
        if (waiters_ - pulseReleases_ <= 0)
            return;
        ++pulseReleases_;
        ++pulses_;
    }
    cv_.notify_all();
}

void AutoResetEvent::Reset()
{
    std::lock_guard lock(mutex_);
    signalled_ = false;
}

bool AutoResetEvent::Poll()
{
    std::lock_guard lock(mutex_);
    const bool was = signalled_;
    signalled_ = false;
    return was;
}

bool AutoResetEvent::IsSet() const
{
    std::lock_guard lock(mutex_);
    return signalled_;
}

void AutoResetEvent::Wait()
{
    std::unique_lock lock(mutex_);
    ++waiters_;
    cv_.wait(lock, [&] { return signalled_ || pulseReleases_ > 0; });
    --waiters_;
    // A pulse ticket is taken before the signal, so a pending Set survives for a later waiter.
    if (pulseReleases_ > 0)
        --pulseReleases_;
    else
        signalled_ = false;
}

bool AutoResetEvent::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    ++waiters_;
    const bool released = cv_.wait_for(lock, timeout, [&] { return signalled_ || pulseReleases_ > 0; });
    --waiters_;
    if (!released)
        return false;
    if (pulseReleases_ > 0)
        --pulseReleases_;
    else
        signalled_ = false;
    return true;
}

} // namespace ond
