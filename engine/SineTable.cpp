#include "engine/SineTable.h"

#include <cmath>
#include <mutex>

namespace ond {

namespace {
std::mutex g_mutex;
std::weak_ptr<const SineTable> g_table;
} // namespace

SineTable::SineTable()
{
    // Built from the float step 2π/1024 in extended precision, so the quarter
    // turns land exactly on ±1 after rounding to float.
    const long double step = 0.0061359233f;
    for (int k = 0; k < kSize; ++k)
        values_[k] = static_cast<float>(std::sin(static_cast<long double>(k % kPeriod) * step));
}

std::shared_ptr<const SineTable> SineTable::Acquire()
{
    std::lock_guard lock(g_mutex);
    auto table = g_table.lock();
    if (!table) {
        table = std::make_shared<const SineTable>();
        g_table = table;
    }
    return table;
}

long SineTable::LiveCount()
{
    std::lock_guard lock(g_mutex);
    return g_table.use_count();
}

} // namespace ond
