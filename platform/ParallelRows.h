#pragma once
// Runs independent rows of work in bands over the worker pool (oneTBB). The
// calling thread takes part and stays the only one that reports progress; the
// pool only serves it.
//
// Stopping: before each row a thread asks Stop(). Once one thread has seen it
// true, no thread begins another row, so every thread ends within the row it
// is working on, and bands not yet begun are cancelled.

#include <cstdint>

namespace ond {

class RowJob {
public:
    virtual ~RowJob() = default;
    // Computes one row; called on any pool thread, each row at most once.
    virtual void Row(std::int32_t row) = 0;
    // Asked before each row on any thread; true ends the run.
    virtual bool Stop() { return false; }
    // Rows finished so far (by all threads), reported on the calling thread
    // only and never decreasing.
    virtual void Progress(std::int32_t /*rowsDone*/) {}
};

class ParallelRows {
public:
    // Runs job.Row for rows 0..rows-1; true when every row ran, false when
    // Stop() ended the run. `threads` limits the threads (0: all cores).
    static bool Run(std::int32_t rows, RowJob& job, int threads = 0);
    // Threads a run with `threads` = 0 uses.
    static int DefaultThreads();
};

} // namespace ond
