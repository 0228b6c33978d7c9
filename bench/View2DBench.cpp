// One frame of a drag in the scene's main 2D view: 1280×720 pixels, 20
// static point exciters, one point exciter following the pointer (state
// mode). The reference is the same frame computed from scratch, as a frame
// would be without the kept static field; both run in this process and the
// counters give milliseconds per frame (thread CPU time) and their ratio.

#include "engine/CFieldView2D.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "platform/ViewWindow.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

namespace ond {
namespace {

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The view is not on the document's broadcast list: the benchmark hands it
// the hints, so every frame runs on this thread.
struct DragScene {
    DragScene() : window(1280, 720), view(doc, window, CFieldView2D::Kind::Main)
    {
        for (int i = 0; i < 20; ++i) {
            const float x = 1.0f + static_cast<float>(i % 5) * 5.5f;
            const float y = 1.5f + static_cast<float>(i / 5) * 3.5f;
            doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{x, y}));
        }
        view.OnResize(1280, 720);
        view.OnDraw();
        std::vector<std::unique_ptr<Erreger>> moving;
        moving.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{12.0f, 7.0f}));
        doc.SetMovingExciters(std::move(moving));
        view.OnUpdate(nullptr, HintMovingChanged, nullptr);
        view.OnUpdate(nullptr, HintRedraw, nullptr);
    }
    // The pointer moves one pixel back and forth.
    void Drag()
    {
        step = -step;
        doc.MoveMovingExciters(step, 0.0f);
        view.OnUpdate(nullptr, HintMovingChanged, nullptr);
    }
    void Frame() { view.OnUpdate(nullptr, HintRedraw, nullptr); }
    // What a frame has to do when the static field cannot be kept.
    void ForceFullRecomputation()
    {
        ErregerPunkt nothing(0, 0.0f, 0.0f, ScenePoint{0.0f, 0.0f});
        ExciterList list{&nothing};
        view.OnUpdate(nullptr, HintAddExciters, &list);
    }

    COndariumDoc doc;
    StubWindow window;
    CFieldView2D view;
    float step = 0.02f;
};

void BM_DragFrame(benchmark::State& state)
{
    DragScene scene;
    // Reference: full frames, measured first in the same process.
    constexpr int kReferenceFrames = 5;
    double full = 0.0;
    for (int i = 0; i < kReferenceFrames; ++i) {
        scene.Drag();
        scene.ForceFullRecomputation();
        const double t0 = ThreadSeconds();
        scene.Frame();
        full += ThreadSeconds() - t0;
    }
    full /= kReferenceFrames;

    double drag = 0.0;
    for (auto _ : state) {
        scene.Drag();
        const double t0 = ThreadSeconds();
        scene.Frame();
        drag += ThreadSeconds() - t0;
        benchmark::ClobberMemory();
    }
    drag /= static_cast<double>(state.iterations());
    state.counters["drag_ms"] = drag * 1e3;
    state.counters["full_ms"] = full * 1e3;
    state.counters["full/drag"] = drag > 0.0 ? full / drag : 0.0;
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace ond
