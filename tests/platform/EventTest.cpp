/*
 * Checks AutoResetEvent. Set stays until one Poll, Wait or WaitFor consumes it; IsSet only looks,
 * and Reset clears it. Pulse releases only a thread already waiting and leaves nothing behind.
 */
#include "platform/AutoResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using ond::AutoResetEvent;

TEST(AutoResetEvent, SetIsConsumedByOneWait)
{
    AutoResetEvent e;
    EXPECT_FALSE(e.Poll());
    e.Set();
    EXPECT_TRUE(e.IsSet());
    EXPECT_TRUE(e.IsSet()); // looking does not consume
    EXPECT_TRUE(e.Poll());
    EXPECT_FALSE(e.Poll());
    e.Set();
    e.Reset();
    EXPECT_FALSE(e.WaitFor(1ms));
    e.Set();
    EXPECT_TRUE(e.WaitFor(1ms));
    EXPECT_FALSE(e.IsSet());
}

TEST(AutoResetEvent, SetBeforeWaitIsNotLost)
{
    AutoResetEvent e;
    e.Set();
    std::thread t([&] { e.Wait(); });
    t.join();
    EXPECT_FALSE(e.IsSet());
}

TEST(AutoResetEvent, PulseReleasesOnlyAWaitingThread)
{
    AutoResetEvent e;
    e.Pulse(); // nobody waits: nothing remains
    EXPECT_FALSE(e.IsSet());

    std::atomic<bool> released{false};
    std::thread t([&] {
        e.Wait();
        released = true;
    });
    // The thread may not be waiting yet when a pulse comes, so pulses repeat until it is released.
    while (!released) {
        e.Pulse();
        std::this_thread::sleep_for(1ms);
    }
    t.join();
    EXPECT_FALSE(e.IsSet());
}
