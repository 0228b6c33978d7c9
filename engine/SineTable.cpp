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
    for (int k = 0; k < kSize; ++k)
        values_[k] = static_cast<float>(std::sin(2.0 * M_PI * (k % kPeriod) / kPeriod));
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
