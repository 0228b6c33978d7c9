#pragma once
// High-resolution counter: ticks of the steady clock and their frequency.

#include <chrono>
#include <cstdint>

namespace ond {

struct PerformanceCounter {
    static std::int64_t Now()
    {
        return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    static std::int64_t Frequency()
    {
        using P = std::chrono::steady_clock::period;
        return static_cast<std::int64_t>(P::den / P::num);
    }
};

} // namespace ond
