// How long the user-interface thread is blocked when an observer is placed,
// and when its window is closed again, while the frame worker runs a full
// recomputation of a 200-exciter scene in a 1600×1000 main view.
//
// The benchmark thread plays the user-interface thread: it starts the
// recomputation (a changed setting), waits until the worker is inside it, then
// places a rectangle observer whose window (a small section view) opens at
// once, as the application's does, and closes it again. The reference,
// measured in the same run, is one full recomputation of the same view: what
// the user-interface thread would wait if it waited for the field.
//
// Counters: blocked_ms (the longest placing or closing, over the
// iterations), recompute_ms (the reference, fastest of two),
// blocked_per_recompute (their ratio) and overlapped (the share of the
// measurements that really ran while the recomputation did).

#include "engine/CFieldView2D.h"
#include "model/BeobachterRechteck.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Shell.h"
#include "platform/ViewWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace ond {
namespace {

constexpr int kMainWidth = 1600;
constexpr int kMainHeight = 1000;
constexpr int kExciters = 200;

class NullWindow : public ViewWindow {
public:
    NullWindow(int w, int h) : width_(w), height_(h) {}
    ClientRect GetClientRect() const override { return {0, 0, width_, height_}; }
    void PublishFrame(const QImage&) override {}

private:
    int width_, height_;
};

// Opens a section view for a placed rectangle observer, as the application
// opens its window, and watches the recomputation's progress.
class PlacingShell : public Shell {
public:
    void OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind) override
    {
        // The client size of a section window opened for a 2:1 rectangle.
        window = std::make_unique<NullWindow>(472, 236);
        section = std::make_unique<CFieldView2D>(doc, *window, CFieldView2D::Kind::Section);
        section->AttachObserver(observer);
        section->AttachToDocument();
        section->OnDraw();
    }
    // The frame worker's progress only: the new window's own small
    // recomputation on this thread does not count.
    void ShowProgress(int percent) override
    {
        if (std::this_thread::get_id() != ui)
            progress.store(percent);
    }

    const std::thread::id ui = std::this_thread::get_id();
    std::unique_ptr<NullWindow> window;
    std::unique_ptr<CFieldView2D> section;
    std::atomic<int> progress{100};
};

void AddScene(COndariumDoc& doc)
{
    for (int k = 0; k < kExciters; ++k) {
        const float x = 1.0f + 30.0f * static_cast<float>(k % 20) / 19.0f;
        const float y = 1.0f + 18.0f * static_cast<float>(k / 20) / 9.0f;
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.05f * static_cast<float>(k), ScenePoint{x, y}));
    }
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double ReferenceRecompute()
{
    COndariumDoc doc;
    AddScene(doc);
    NullWindow window(kMainWidth, kMainHeight);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Main);
    view.OnResize(kMainWidth, kMainHeight);
    view.OnDraw();
    view.IsUpToDate(); // makes the main view's own observer
    double best = 1e30;
    for (int i = 0; i < 2; ++i) {
        std::lock_guard lock(view.DrawLock());
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(view.Recompute());
        best = std::min(best, Milliseconds(std::chrono::steady_clock::now() - t0));
    }
    return best;
}

void BM_PlaceObserverDuringRecompute(benchmark::State& state)
{
    const double reference = ReferenceRecompute();

    PlacingShell shell;
    Shell* previous = SetShell(&shell);
    double worst = 0.0;
    int measured = 0;
    int overlapped = 0;
    {
        COndariumDoc doc;
        AddScene(doc);
        NullWindow window(kMainWidth, kMainHeight);
        CFieldView2D main(doc, window, CFieldView2D::Kind::Main);
        main.AttachToDocument();
        main.OnResize(kMainWidth, kMainHeight);
        main.OnDraw();
        // The first picture, so that each iteration starts from a settled view.
        while (!main.IsPainted() || shell.progress.load() < 100)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        float wavelength = 1.0f;
        for (auto _ : state) {
            // A changed setting: the worker recomputes the whole field.
            shell.progress.store(-1);
            wavelength = wavelength == 1.0f ? 1.01f : 1.0f;
            doc.SetWavelength(wavelength);
            doc.NotifySettingsChanged();
            while (shell.progress.load() < 5)
                std::this_thread::sleep_for(std::chrono::microseconds(200));

            const auto t0 = std::chrono::steady_clock::now();
            doc.AddObserver(std::make_unique<BeobachterRechteck>(ScenePoint{2, 2}, ScenePoint{6, 4}),
                            ObserverViewKind::View2D);
            const auto t1 = std::chrono::steady_clock::now();
            shell.section.reset(); // the window closes: the observer leaves the scene
            const auto t2 = std::chrono::steady_clock::now();
            const bool stillRunning = shell.progress.load() < 100;
            worst = std::max({worst, Milliseconds(t1 - t0), Milliseconds(t2 - t1)});
            ++measured;
            overlapped += stillRunning ? 1 : 0;

            // Let the recomputation finish before the next round.
            while (shell.progress.load() < 100)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        shell.section.reset();
    }
    SetShell(previous);
    state.counters["blocked_ms"] = worst;
    state.counters["recompute_ms"] = reference;
    state.counters["blocked_per_recompute"] = reference > 0.0 ? worst / reference : 0.0;
    state.counters["overlapped"] = measured > 0 ? static_cast<double>(overlapped) / measured : 0.0;
}
BENCHMARK(BM_PlaceObserverDuringRecompute)
    ->Name("UiBlocked/placeAndCloseObserverDuringRecompute")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace ond
