/*
 * Fakes that let the document's tests watch it from outside. The counted objects report
 * construction and destruction through static counters and a shared flag. The shell records each
 * request and frame rate it receives. The view records every broadcast together with the document
 * state read at that moment. The view tells the worker from the UI thread by the thread id
 * captured when it is built, and it can stall the worker inside a broadcast so a test decides
 * where the worker stands.
 */
#pragma once
// Test doubles for the scene document's tests: a shell, a recording view, a
// counted point exciter and a minimal observer.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Shell.h"

namespace ond::test {

// Set by the destructors of the counted objects; a frame that sees it set ran
// after the document began destroying its objects.
inline std::atomic<bool> g_objectDestroyed{false};

class CountedPunkt : public ErregerPunkt {
public:
    // Constructions minus destructions, copies included; zero once every instance is gone.
    static inline std::atomic<int> live{0};
    CountedPunkt(float x, float y, std::int32_t sel = 0, float amp = 1.0f, float phase = 0.0f)
        : ErregerPunkt(sel, amp, phase, {x, y})
    {
        ++live;
    }
    // Counts copies too, so the objects made by Clone are balanced by their destructors.
    CountedPunkt(const CountedPunkt& o) : ErregerPunkt(o) { ++live; }
    ~CountedPunkt() override
    {
        --live;
        g_objectDestroyed = true;
    }
    std::unique_ptr<Erreger> Clone() const override { return std::make_unique<CountedPunkt>(*this); }
};

class TestObserver : public Beobachter {
public:
    static inline std::atomic<int> live{0};
    TestObserver() { ++live; }
    ~TestObserver() override
    {
        --live;
        g_objectDestroyed = true;
    }
    // Draws nothing and accumulates no field; Distance is always zero.
    void Draw(Canvas&, const Konfiguration2D&) const override {}
    void Draw3D(Gl3D&, const Konfiguration3D&) const override {}
    float Distance(ScenePoint) const override { return 0.0f; }
    void AccumulateField(Erreger&, Phasor*, const Konfiguration&, const AutoResetEvent&) const override {}
};

class FakeShell : public Shell {
public:
    // Installs itself as the current shell and keeps the one it replaced; shells must be destroyed
    // in reverse order of creation for the restore in the destructor to be right.
    FakeShell() { previous_ = SetShell(this); }
    ~FakeShell() override { SetShell(previous_); }

    bool EditPointExciter(COndariumDoc&, ErregerPunkt& e) override
    {
        ++pointEdits;
        editedExciter = &e;
        // Returning true reports the edit as accepted.
        return true;
    }
    void EditCommonProperties(COndariumDoc&, float amplitude, float phaseShift) override
    {
        ++commonEdits;
        commonAmplitude = amplitude;
        commonPhaseShift = phaseShift;
    }
    void EditSettings(COndariumDoc&) override { ++settingsEdits; }
    void OpenObserverView(COndariumDoc&, Beobachter* observer, ObserverViewKind kind) override
    {
        openedObserver = observer;
        openedKind = kind;
        ++openedViews;
    }
    // Atomic, so a test can change the cap while the document reads it.
    int MaxFrameRate() const override { return maxFrameRate.load(); }
    void PublishFramesPerSecond(float fps) override
    {
        // The latest value is stored without the lock; the full history is appended under fpsMutex
        // so MedianFps can copy it while frames keep arriving.
        lastFps.store(fps);
        std::lock_guard lock(fpsMutex);
        allFps.push_back(fps);
    }
    // The middle of every frame rate published: one frame slowed by the
    // machine does not decide it.
    float MedianFps() const
    {
        std::lock_guard lock(fpsMutex);
        if (allFps.empty())
            return 0.0f;
        std::vector<float> sorted = allFps;
        // Partial sort of a copy; with an even count the upper middle is taken, e.g. four values
        // give index 2, the third smallest.
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        return sorted[sorted.size() / 2];
    }

    int pointEdits = 0;
    ErregerPunkt* editedExciter = nullptr;
    int commonEdits = 0;
    float commonAmplitude = 0.0f;
    float commonPhaseShift = 0.0f;
    int settingsEdits = 0;
    Beobachter* openedObserver = nullptr;
    ObserverViewKind openedKind = ObserverViewKind::View0D;
    int openedViews = 0;
    std::atomic<int> maxFrameRate{50};
    std::atomic<float> lastFps{0.0f};
    mutable std::mutex fpsMutex;
    std::vector<float> allFps;

private:
    Shell* previous_ = nullptr;
};

// What a view saw of one broadcast.
struct Seen {
    int hint = -1;
    bool onWorker = false;
    float time = 0.0f;
    bool modified = false;
    bool interruptSet = false;
    bool wakeSet = false;
    std::size_t movingCount = 0;
    std::vector<float> listAmplitudes; // HintAddExciters: the listed exciters
    void* object = nullptr;
};

class RecordingView : public View {
public:
    // The constructing thread counts as the UI thread; any broadcast arriving on another thread is
    // recorded as coming from the worker.
    explicit RecordingView(COndariumDoc& doc) : doc_(doc), ui_(std::this_thread::get_id()) {}
    ~RecordingView() override
    {
        // Detaches only while it still has a document, so a view can outlive the document it
        // watched.
        if (GetDocument())
            GetDocument()->RemoveView(this);
    }

    void OnUpdate(View*, int hint, void* object) override
    {
        const bool onWorker = std::this_thread::get_id() != ui_;
        // Latches if the worker broadcasts after any counted object has begun destroying itself.
        if (onWorker && g_objectDestroyed.load())
            workerAfterDestruction = true;
        Seen s;
        s.hint = hint;
        s.onWorker = onWorker;
        s.time = doc_.GetTime();
        s.modified = doc_.IsModified();
        s.interruptSet = doc_.InterruptEvent().IsSet();
        s.wakeSet = doc_.WakeEvent().IsSet();
        s.object = object;
        {
            std::lock_guard lock(doc_.SceneLock());
            // The moving list is read under the document's scene lock, as its other readers do.
            s.movingCount = doc_.GetMovingExciters().size();
        }
        if (hint == HintAddExciters)
            for (Erreger* e : *static_cast<const ExciterList*>(object))
                s.listAmplitudes.push_back(e->amplitude);
        {
            std::unique_lock lock(mutex_);
            seen_.push_back(std::move(s));
            // Wakes any WaitFor so it re-checks its predicate against the new record.
            cv_.notify_all();
            if (onWorker && holdWorker) {
                workerHeld = true;
                cv_.notify_all();
                // Waiting releases mutex_, so Take, Count and Release can run while the worker is
                // parked here.
                cv_.wait(lock, [&] { return !holdWorker; });
                workerHeld = false;
            }
        }
        if (onWorker && hint == HintFrame && frameCost.count() > 0)
            std::this_thread::sleep_for(frameCost);
    }

    std::vector<Seen> Take()
    {
        std::lock_guard lock(mutex_);
        // Returns the records and leaves the list empty, so the next read starts fresh.
        return std::exchange(seen_, {});
    }
    std::vector<Seen> Snapshot()
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    int Count(int hint, bool onWorker)
    {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const Seen& s : seen_)
            n += s.hint == hint && s.onWorker == onWorker;
        return n;
    }
    // Waits until the predicate over the records holds; false on time-out.
    bool WaitFor(const std::function<bool(const std::vector<Seen>&)>& pred,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock lock(mutex_);
        // The predicate runs under mutex_ on every notification, so it must not call the locking
        // methods; it can use CountHint on the vector it gets.
        return cv_.wait_for(lock, timeout, [&] { return pred(seen_); });
    }
    // Holds the next broadcast from the worker until Release(): while the
    // worker is held it cannot clear the events.
    void HoldWorker()
    {
        std::unique_lock lock(mutex_);
        // Applies only to broadcasts on the worker thread; those on the UI thread still pass.
        holdWorker = true;
    }
    bool WaitUntilHeld()
    {
        std::unique_lock lock(mutex_);
        // False if no worker broadcast reaches the hold within five seconds.
        return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return workerHeld; });
    }
    void Release()
    {
        std::lock_guard lock(mutex_);
        holdWorker = false;
        cv_.notify_all();
    }

    // Zero means no sleep per frame.
    std::chrono::milliseconds frameCost{0};
    std::atomic<bool> workerAfterDestruction{false};

private:
    COndariumDoc& doc_;
    std::thread::id ui_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<Seen> seen_;
    bool holdWorker = false;
    bool workerHeld = false;
};

// Same count as RecordingView::Count but without locking, for use on a vector already taken or
// inside a WaitFor predicate.
inline int CountHint(const std::vector<Seen>& seen, int hint, bool onWorker)
{
    int n = 0;
    for (const Seen& s : seen)
        n += s.hint == hint && s.onWorker == onWorker;
    return n;
}

} // namespace ond::test
