// Per-frame pixel conversion and the polar conversion of a recomputation, on
// a 1920×1080 view. Each vector kernel runs next to its scalar reference in
// the same process; the counters give nanoseconds per pixel. Then the whole
// view: a full recomputation of a 16-point scene and a state-mode frame.

#include "engine/CFieldView2D.h"
#include "engine/DisplayKernels.h"
#include "engine/PolarConversion.h"
#include "engine/SineTable.h"
#include "model/COndariumDoc.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/Konfiguration.h"
#include "model/Beobachter.h"
#include "platform/AutoResetEvent.h"
#include "platform/ViewWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace ond {
namespace {

constexpr std::size_t kWidth = 1920;
constexpr std::size_t kHeight = 1080;
constexpr std::size_t kPixels = kWidth * kHeight;

const std::vector<DisplaySample>& Samples()
{
    static const std::vector<DisplaySample> samples = [] {
        std::vector<DisplaySample> v(kPixels);
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> mag(0.0f, 127.0f);
        std::uniform_int_distribution<int> idx(0, 1023);
        for (auto& s : v)
            s = {idx(rng), mag(rng)};
        return v;
    }();
    return samples;
}

// A field like a few point sources: smooth phase, slowly varying modulus.
const std::vector<Phasor>& Field()
{
    static const std::vector<Phasor> field = [] {
        std::vector<Phasor> v(kPixels);
        for (std::size_t r = 0; r < kHeight; ++r)
            for (std::size_t c = 0; c < kWidth; ++c) {
                const double x = static_cast<double>(c) / 50.0 - 10.0;
                const double y = static_cast<double>(r) / 50.0 - 5.0;
                double re = 0.0, im = 0.0;
                for (int k = 0; k < 3; ++k) {
                    const double d = std::hypot(x - 3.0 * k, y + k);
                    re += std::cos(6.2831853 * d);
                    im += std::sin(6.2831853 * d);
                }
                v[r * kWidth + c] = {static_cast<float>(re), static_cast<float>(im)};
            }
        return v;
    }();
    return field;
}

// Fastest of a few runs: robust against other work on the machine.
template <class F>
double MinSeconds(F&& run, int repeats = 5)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// The vector kernel's speed-up over the scalar reference, both measured here.
template <class V, class S>
void SetRatio(benchmark::State& state, V&& vector, S&& scalar)
{
    state.counters["x scalar"] = MinSeconds(scalar) / MinSeconds(vector);
}

void SetPerPixel(benchmark::State& state)
{
    state.counters["ns/pixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPixels,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <bool kVector>
void BM_Convert32(benchmark::State& state)
{
    const auto table = SineTable::Acquire();
    const unsigned mode = static_cast<unsigned>(state.range(0));
    const auto& in = Samples();
    std::vector<std::uint32_t> out(kPixels);
    const int o = StateTimeOffset(1.0f);
    for (auto _ : state) {
        if constexpr (kVector)
            ConvertSamples32(mode, in.data(), out.data(), kPixels, o, table->Data());
        else
            ConvertSamples32Scalar(mode, in.data(), out.data(), kPixels, o, table->Data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    SetPerPixel(state);
    if constexpr (kVector)
        SetRatio(
            state, [&] { ConvertSamples32(mode, in.data(), out.data(), kPixels, o, table->Data()); },
            [&] { ConvertSamples32Scalar(mode, in.data(), out.data(), kPixels, o, table->Data()); });
}
BENCHMARK(BM_Convert32<true>)->Name("Convert32/vector")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convert32<false>)->Name("Convert32/scalar")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

template <bool kVector>
void BM_Convert16State(benchmark::State& state)
{
    const auto table = SineTable::Acquire();
    const auto& in = Samples();
    std::vector<std::uint16_t> out(kPixels);
    const int o = StateTimeOffset(1.0f);
    for (auto _ : state) {
        if constexpr (kVector)
            ConvertSamples16(DisplayState, in.data(), out.data(), kPixels, o, table->Data());
        else
            ConvertSamples16Scalar(DisplayState, in.data(), out.data(), kPixels, o, table->Data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    SetPerPixel(state);
    if constexpr (kVector)
        SetRatio(
            state, [&] { ConvertSamples16(DisplayState, in.data(), out.data(), kPixels, o, table->Data()); },
            [&] { ConvertSamples16Scalar(DisplayState, in.data(), out.data(), kPixels, o, table->Data()); });
}
BENCHMARK(BM_Convert16State<true>)->Name("Convert16State/vector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convert16State<false>)->Name("Convert16State/scalar")->Unit(benchmark::kMillisecond);

template <bool kVector>
void BM_Polar(benchmark::State& state)
{
    const auto& z = Field();
    std::vector<DisplaySample> out(kPixels);
    for (auto _ : state) {
        if constexpr (kVector) {
            std::ptrdiff_t last = 0;
            const float s = FindPolarScale(z.data(), kPixels, 127.0f, &last);
            ConvertToPolar(z.data(), out.data(), kPixels, 127.0f, s);
        } else {
            PolarTwoPassReference(z.data(), out.data(), kPixels, 127.0f);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    SetPerPixel(state);
    if constexpr (kVector)
        SetRatio(
            state,
            [&] {
                const float s = FindPolarScale(z.data(), kPixels, 127.0f, nullptr);
                ConvertToPolar(z.data(), out.data(), kPixels, 127.0f, s);
            },
            [&] { PolarTwoPassReference(z.data(), out.data(), kPixels, 127.0f); });
}
BENCHMARK(BM_Polar<true>)->Name("Polar/vector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polar<false>)->Name("Polar/scalar")->Unit(benchmark::kMillisecond);

// ---- whole view: recomputation and frames -----------------------------------

// A window that drops published frames, so only the view's own work counts.
class NullWindow : public ViewWindow {
public:
    NullWindow(int w = int(kWidth), int h = int(kHeight)) : width(w), height(h) {}
    ClientRect GetClientRect() const override { return {0, 0, width, height}; }
    void PublishFrame(const QImage&) override {}
    int width, height;
};

// A full-HD main view (or another size) with `points` point exciters spread
// over it, or one n-gon of `corners` members.
struct PointScene {
    explicit PointScene(int points = 16, int corners = 0, int w = int(kWidth), int h = int(kHeight))
        : window(w, h), view(doc, window, CFieldView2D::Kind::Main)
    {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points))));
        const float sceneW = static_cast<float>(w) / CFieldView2D::kInitialPixelsPerUnit;
        const float sceneH = static_cast<float>(h) / CFieldView2D::kInitialPixelsPerUnit;
        for (int k = 0; k < points; ++k) {
            const float x = sceneW * (0.1f + 0.8f * static_cast<float>(k % side) / static_cast<float>(side));
            const float y = sceneH * (0.1f + 0.8f * static_cast<float>(k / side) / static_cast<float>(side));
            doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.1f * k, ScenePoint{x, y}));
        }
        if (corners > 0)
            doc.AddExciter(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{sceneW / 2, sceneH / 2},
                                                         ScenePoint{sceneW / 2 + 3.0f, sceneH / 2}, corners));
        view.OnResize(w, h);
        view.OnDraw();
        // The main view makes its observer when it first looks at the scene.
        view.IsUpToDate();
    }
    COndariumDoc doc;
    NullWindow window;
    CFieldView2D view;
};

// A full recomputation, wall time (the pool's threads work for it), next to
// the same scene's exciter-by-exciter sum on this thread alone in the same
// run ("x_one_by_one"; each the fastest of its runs).
void BM_Recompute(benchmark::State& state, int points, int corners, int w, int h)
{
    PointScene scene(points, corners, w, h);
    double best = 1e30;
    for (auto _ : state) {
        // Adding the exciters interrupted the first attempt; only complete
        // ones count.
        scene.doc.InterruptEvent().Reset();
        const auto t0 = std::chrono::steady_clock::now();
        bool complete;
        {
            std::lock_guard lock(scene.view.DrawLock());
            complete = scene.view.Recompute();
        }
        if (complete)
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = 1e3 * best;
    if (corners == 0 && points <= 16) {
        const Konfiguration& config = scene.view.GetComputedConfig();
        std::vector<Phasor> field(static_cast<std::size_t>(config.GetSampleCount()));
        AutoResetEvent quiet;
        const auto exciters = scene.doc.CloneExciters();
        const double single = MinSeconds(
            [&] {
                std::fill(field.begin(), field.end(), Phasor{});
                for (const auto& e : exciters)
                    scene.view.GetObserver()->AccumulateField(*e, field.data(), config, quiet);
            },
            2);
        state.counters["x_one_by_one"] = single / best;
    }
}
BENCHMARK_CAPTURE(BM_Recompute, 16points, 16, 0, int(kWidth), int(kHeight))
    ->Name("Recompute/16points")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Recompute, 200points, 200, 0, int(kWidth), int(kHeight))
    ->Name("Recompute/200points")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Recompute, ngon100_4k, 0, 100, 3840, 2160)
    ->Name("Recompute/ngon100_3840x2160")->Unit(benchmark::kMillisecond)->Iterations(3);

// The banded polar conversion (both cores) next to the double-precision
// reference on this thread.
void BM_PolarBanded(benchmark::State& state)
{
    const auto& z = Field();
    std::vector<DisplaySample> out(kPixels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PolarConversion::Run(z.data(), out.data(), kPixels, 127.0f));
        benchmark::ClobberMemory();
    }
    SetPerPixel(state);
    SetRatio(
        state, [&] { PolarConversion::Run(z.data(), out.data(), kPixels, 127.0f); },
        [&] { PolarTwoPassReference(z.data(), out.data(), kPixels, 127.0f); });
}
BENCHMARK(BM_PolarBanded)->Name("Polar/banded")->Unit(benchmark::kMillisecond);

void BM_StateFrame(benchmark::State& state)
{
    PointScene scene;
    scene.view.OnUpdate(nullptr, HintRedraw, nullptr);
    float t = 0.0f;
    for (auto _ : state) {
        // A new time each frame, so every frame repaints (conversion and overlay).
        t = t > 6.0f ? 0.0f : t + 0.01f;
        scene.view.SetTimeOverride(t);
        scene.view.OnUpdate(nullptr, HintRedraw, nullptr);
    }
    SetPerPixel(state);
}
BENCHMARK(BM_StateFrame)->Name("Frame/state")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ond
