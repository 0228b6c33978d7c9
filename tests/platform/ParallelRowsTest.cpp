#include "platform/ParallelRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace ond {
namespace {

// Records which rows ran, on which threads, and the progress the caller saw.
// `stopAt` >= 0: the row of that number raises the stop flag while it runs.
class RecordingJob : public RowJob {
public:
    explicit RecordingJob(std::int32_t rows, std::int32_t stopAt = -1) : ran(rows), stopAt_(stopAt) {}

    void Row(std::int32_t row) override
    {
        if (stopping.load())
            ++begunAfterStop;
        ran[row].fetch_add(1);
        {
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        }
        if (row == stopAt_)
            stopping = true;
        // A little work, so that the rows of both threads overlap.
        volatile double x = 0.0;
        for (int i = 0; i < 2000; ++i)
            x = x + i;
    }
    bool Stop() override { return stopping.load(); }
    void Progress(std::int32_t rowsDone) override
    {
        std::lock_guard lock(mutex);
        progress.push_back(rowsDone);
        progressThreads.insert(std::this_thread::get_id());
    }

    std::vector<std::atomic<int>> ran;
    std::atomic<bool> stopping{false};
    std::atomic<int> begunAfterStop{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::set<std::thread::id> progressThreads;
    std::vector<std::int32_t> progress;

private:
    const std::int32_t stopAt_;
};

TEST(ParallelRows, EveryRowOnceAndProgressOnTheCallerOnly)
{
    for (int threads : {1, 2, 0}) {
        for (std::int32_t rows : {0, 1, 3, 1000}) {
            RecordingJob job(rows);
            EXPECT_TRUE(ParallelRows::Run(rows, job, threads));
            for (std::int32_t r = 0; r < rows; ++r)
                ASSERT_EQ(job.ran[r].load(), 1) << "row " << r << " of " << rows << ", threads " << threads;
            if (threads == 1) {
                EXPECT_LE(job.threads.size(), 1u);
            }
            // Never decreasing, only on this thread, ending at all rows when
            // this thread did the last one.
            for (std::size_t i = 1; i < job.progress.size(); ++i)
                ASSERT_LT(job.progress[i - 1], job.progress[i]);
            if (!job.progress.empty()) {
                EXPECT_EQ(job.progressThreads, std::set<std::thread::id>{std::this_thread::get_id()});
                EXPECT_LE(job.progress.back(), rows);
            }
        }
    }
}

// A stop raised during a row: no thread begins a row once it has seen it, so
// after the stop at most one row per other thread can still begin (the one it
// was about to start when the flag rose), and the run reports the stop.
TEST(ParallelRows, StopEndsEveryThreadWithinOneRow)
{
    for (int threads : {1, 2}) {
        for (std::int32_t stopAt : {0, 37, 398}) {
            RecordingJob job(400, stopAt);
            EXPECT_FALSE(ParallelRows::Run(400, job, threads));
            EXPECT_LE(job.begunAfterStop.load(), threads - 1) << "threads " << threads << ", stop at " << stopAt;
            int done = 0;
            for (auto& r : job.ran)
                done += r.load();
            EXPECT_LT(done, 400);
            EXPECT_EQ(job.ran[stopAt].load(), 1);
        }
    }
    // A run asked to stop before it begins does no row.
    RecordingJob idle(10);
    idle.stopping = true;
    EXPECT_FALSE(ParallelRows::Run(10, idle));
    EXPECT_EQ(idle.begunAfterStop.load(), 0);
}

} // namespace
} // namespace ond
