#pragma once
// 4096 floats, entry k = sin(2π · (k mod 1024) / 1024): four periods, so a
// phase index plus a time offset (both below 1024) never needs a wrap.
// One table is shared by all animated views; it lives while any view does.

#include <memory>

namespace ond {

class SineTable {
public:
    static constexpr int kSize = 4096;
    static constexpr int kPeriod = 1024;

    // The shared table; views hold the returned pointer for their lifetime.
    static std::shared_ptr<const SineTable> Acquire();
    // Number of views (holders) alive; for tests.
    static long LiveCount();

    float operator[](int k) const { return values_[k]; }
    const float* Data() const { return values_; }

    SineTable();

private:
    float values_[kSize];
};

} // namespace ond
