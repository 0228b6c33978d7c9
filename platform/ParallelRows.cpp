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

// The pool's own synchronisation lives in the TBB library, which the thread
// sanitizer does not see; these annotations state the order it guarantees:
// everything before a run happens before its rows, and every row before the
// run returns. Rows of one run stay unordered to each other, so races between
// them are still found.
#if defined(__SANITIZE_THREAD__)
#define ONDARIUM_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ONDARIUM_TSAN 1
#endif
#endif
#ifdef ONDARIUM_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#define ONDARIUM_HB_ACQUIRE(p) __tsan_acquire(p)
#define ONDARIUM_HB_RELEASE(p) __tsan_release(p)
#else
#define ONDARIUM_HB_ACQUIRE(p) ((void)(p))
#define ONDARIUM_HB_RELEASE(p) ((void)(p))
#endif

namespace ond {

namespace {

// Rows per band: small enough that two threads share the rows of a small
// window evenly, large enough that stealing stays rare.
constexpr std::int32_t kGrain = 4;

class Runner {
public:
    Runner(RowJob& job) : job_(job), caller_(std::this_thread::get_id()) {}

    bool Run(std::int32_t rows)
    {
        ONDARIUM_HB_RELEASE(&start_);
        tbb::task_group_context context;
        tbb::parallel_for(
            tbb::blocked_range<std::int32_t>(0, rows, kGrain),
            [&](const tbb::blocked_range<std::int32_t>& band) {
                ONDARIUM_HB_ACQUIRE(&start_);
                Band(band.begin(), band.end(), context);
                ONDARIUM_HB_RELEASE(&end_);
            },
            tbb::simple_partitioner(), context);
        ONDARIUM_HB_ACQUIRE(&end_);
        return !stopped_.load(std::memory_order_acquire) && done_.load() == rows;
    }

private:
    void Band(std::int32_t first, std::int32_t last, tbb::task_group_context& context)
    {
        const bool reports = std::this_thread::get_id() == caller_;
        for (std::int32_t row = first; row < last; ++row) {
            if (stopped_.load(std::memory_order_acquire) || job_.Stop()) {
                stopped_.store(true, std::memory_order_release);
                context.cancel_group_execution();
                return;
            }
            job_.Row(row);
            const std::int32_t done = done_.fetch_add(1, std::memory_order_acq_rel) + 1;
            if (reports)
                job_.Progress(done);
        }
    }

    RowJob& job_;
    const std::thread::id caller_;
    std::atomic<bool> stopped_{false};
    std::atomic<std::int32_t> done_{0};
    char start_ = 0;
    char end_ = 0;
};

} // namespace

bool ParallelRows::Run(std::int32_t rows, RowJob& job, int threads)
{
    if (rows <= 0)
        return !job.Stop();
    Runner runner(job);
    if (threads <= 0)
        return runner.Run(rows);
    // A limited run gets an arena of its own size; the calling thread is one of them.
    tbb::task_arena arena(threads);
    bool ok = false;
    arena.execute([&] { ok = runner.Run(rows); });
    return ok;
}

int ParallelRows::DefaultThreads() { return std::max(1, tbb::info::default_concurrency()); }

} // namespace ond
