#include "platform/ParallelRows.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Under the thread sanitizer the rows run on plain threads instead of the
// TBB pool: the sanitizer cannot see the synchronisation inside the (not
// instrumented) TBB library and reports its hand-over of tasks as races,
// while with plain threads it checks the rows' own work, which is what the
// threaded tests are for. The bands, the stop and the progress behave alike.
#if defined(__SANITIZE_THREAD__)
#define ONDARIUM_PLAIN_THREADS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ONDARIUM_PLAIN_THREADS 1
#endif
#endif

namespace ond {

namespace {

// Rows per band: small enough that two threads share the rows of a small
// window evenly, large enough that handing out bands stays rare.
constexpr std::int32_t kGrain = 4;

class Runner {
public:
    explicit Runner(RowJob& job) : job_(job), caller_(std::this_thread::get_id()) {}

    // Rows first..last-1; false when the run is to stop.
    template <class OnStop>
    bool Band(std::int32_t first, std::int32_t last, const OnStop& onStop)
    {
        const bool reports = std::this_thread::get_id() == caller_;
        for (std::int32_t row = first; row < last; ++row) {
            if (stopped_.load(std::memory_order_acquire) || job_.Stop()) {
                stopped_.store(true, std::memory_order_release);
                onStop();
                return false;
            }
            job_.Row(row);
            const std::int32_t done = done_.fetch_add(1, std::memory_order_acq_rel) + 1;
            if (reports)
                job_.Progress(done);
        }
        return true;
    }

    bool Complete(std::int32_t rows) const
    {
        return !stopped_.load(std::memory_order_acquire) && done_.load(std::memory_order_acquire) == rows;
    }

private:
    RowJob& job_;
    const std::thread::id caller_;
    std::atomic<bool> stopped_{false};
    std::atomic<std::int32_t> done_{0};
};

#ifndef ONDARIUM_PLAIN_THREADS

bool RunOnPool(std::int32_t rows, Runner& runner)
{
    tbb::task_group_context context;
    tbb::parallel_for(
        tbb::blocked_range<std::int32_t>(0, rows, kGrain),
        [&](const tbb::blocked_range<std::int32_t>& band) {
            runner.Band(band.begin(), band.end(), [&] { context.cancel_group_execution(); });
        },
        tbb::simple_partitioner(), context);
    return runner.Complete(rows);
}

#else

bool RunOnThreads(std::int32_t rows, Runner& runner, int threads)
{
    std::atomic<std::int32_t> next{0};
    auto work = [&] {
        for (;;) {
            const std::int32_t first = next.fetch_add(kGrain);
            if (first >= rows || !runner.Band(first, std::min(rows, first + kGrain), [] {}))
                return;
        }
    };
    const int helpers = std::min(threads, (rows + kGrain - 1) / kGrain) - 1;
    std::vector<std::thread> pool;
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    return runner.Complete(rows);
}

#endif

} // namespace

bool ParallelRows::Run(std::int32_t rows, RowJob& job, int threads)
{
    if (rows <= 0)
        return !job.Stop();
    Runner runner(job);
#ifdef ONDARIUM_PLAIN_THREADS
    return RunOnThreads(rows, runner, threads > 0 ? threads : DefaultThreads());
#else
    if (threads <= 0)
        return RunOnPool(rows, runner);
    // A limited run gets an arena of its own size; the calling thread is one of them.
    tbb::task_arena arena(threads);
    bool ok = false;
    arena.execute([&] { ok = RunOnPool(rows, runner); });
    return ok;
#endif
}

int ParallelRows::DefaultThreads() { return std::max(1, tbb::info::default_concurrency()); }

} // namespace ond
