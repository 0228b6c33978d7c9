// Contributions per second of the field kernels on a full-HD grid, row by row
// as the rectangle observer calls them, for the vector kernels and the scalar
// reference in the same run. Each vector benchmark reports its speed-up over
// the scalar benchmark of the same kind ("x_scalar", from thread CPU time);
// the scalar ones are registered first so that their figure exists by then.

#include <benchmark/benchmark.h>

#include <ctime>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/BeobachterRechteck.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/FieldKernels.h"
#include "model/FieldKernelsScalar.h"
#include "model/Konfiguration.h"
#include "platform/AutoResetEvent.h"

namespace {

using namespace ond;

constexpr int kColumns = 1920;
constexpr int kRows = 1080;
constexpr float kStep = 0.01f; // a 19.2 × 10.8 scene, wavelength 1

std::map<std::string, double> scalarRate;

// CPU time of this thread: the machine is shared, and the ratios should not
// depend on what else runs beside the benchmark.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

enum class Kind { Point, Damped, Line, Segment, SegmentDamped };

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Point: return "point";
    case Kind::Damped: return "damped";
    case Kind::Line: return "line";
    case Kind::Segment: return "segment10";
    case Kind::SegmentDamped: return "segment10damped";
    }
    return "?";
}

template <class Kernels>
void AddGrid(Kind kind, std::vector<Phasor>& grid)
{
    // The exciter sits inside the grid, as in an ordinary scene.
    const float refX = 6.3f, refY = 4.1f;
    PointSource point{1.0f, 0.3f, kTwoPi, 1.0f, kind == Kind::Damped};
    LineSource line{1.0f, 0.3f, kTwoPi, 0.6f, 0.8f};
    SegmentSource seg;
    seg.dx = 2.0f;
    seg.dy = 1.0f;
    seg.segmentLength = std::sqrt(5.0f);
    seg.normalAngle = std::atan2(2.0f, -1.0f);
    seg.interpolation = 10;
    seg.damped = kind == Kind::SegmentDamped;
    for (int row = 0; row < kRows; ++row) {
        const SampleStrip strip{kStep - refX, (row + 1) * kStep - refY, kStep, 0.0f};
        Phasor* out = grid.data() + static_cast<std::size_t>(row) * kColumns;
        switch (kind) {
        case Kind::Point:
        case Kind::Damped: Kernels::AddPointWave(out, kColumns, strip, point); break;
        case Kind::Line: Kernels::AddLineWave(out, kColumns, strip, line); break;
        case Kind::Segment:
        case Kind::SegmentDamped: Kernels::AddSegmentWave(out, kColumns, strip, seg); break;
        }
    }
}

template <class Kernels>
void BM_Field(benchmark::State& state, Kind kind, bool isScalar)
{
    std::vector<Phasor> grid(static_cast<std::size_t>(kColumns) * kRows);
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        AddGrid<Kernels>(kind, grid);
        seconds += ThreadSeconds() - start;
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    }
    const double contributions = static_cast<double>(state.iterations()) * kColumns * kRows;
    const double rate = contributions / seconds;
    state.counters["contrib/s"] = benchmark::Counter(contributions, benchmark::Counter::kIsRate);
    if (isScalar) {
        scalarRate[KindName(kind)] = rate;
    } else {
        state.SetLabel(FieldKernels::TargetName());
        const auto it = scalarRate.find(KindName(kind));
        if (it != scalarRate.end())
            state.counters["x_scalar"] = rate / it->second;
    }
}

// The plainest scalar loop of the point formula, all in float (std::sqrt,
// std::cos, std::sin), as a second baseline beside the reference, whose
// angles are in double.
void BM_PlainFloatPoint(benchmark::State& state)
{
    std::vector<Phasor> grid(static_cast<std::size_t>(kColumns) * kRows);
    const float refX = 6.3f, refY = 4.1f, k = kTwoPi, phase = 0.3f;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            Phasor* out = grid.data() + static_cast<std::size_t>(row) * kColumns;
            const float y = (row + 1) * kStep - refY;
            for (int c = 0; c < kColumns; ++c) {
                const float x = (c + 1) * kStep - refX;
                const float angle = std::sqrt(x * x + y * y) * k + phase;
                out[c].re += std::cos(angle);
                out[c].im += std::sin(angle);
            }
        }
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    }
    state.counters["contrib/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kColumns * kRows,
                                                     benchmark::Counter::kIsRate);
}

// The whole path of a full-HD 2D view: the rectangle observer with a point
// exciter and with a 100-corner n-gon (one contribution per member and pixel).
void BM_RectangleObserver(benchmark::State& state, int corners)
{
    Konfiguration2D config;
    config.width = kColumns;
    config.height = kRows;
    config.wavelength = 1.0f;
    config.x2 = kColumns * kStep;
    config.y2 = kRows * kStep;
    const BeobachterRechteck observer({0, 0}, {config.x2, config.y2});
    ErregerPunkt point(0, 1.0f, 0.0f, {6.3f, 4.1f});
    ErregerNEck ngon(0, 1.0f, 0.0f, {9.6f, 5.4f}, {12.0f, 5.4f}, corners);
    Erreger& exciter = corners > 0 ? static_cast<Erreger&>(ngon) : point;
    AutoResetEvent interrupt;
    std::vector<Phasor> grid(static_cast<std::size_t>(kColumns) * kRows);
    for (auto _ : state) {
        observer.AccumulateField(exciter, grid.data(), config, interrupt);
        benchmark::DoNotOptimize(grid.data());
        benchmark::ClobberMemory();
    }
    const double perPass = static_cast<double>(kColumns) * kRows * (corners > 0 ? corners : 1);
    state.counters["contrib/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * perPass, benchmark::Counter::kIsRate);
}

void Register()
{
    benchmark::RegisterBenchmark("Field/plainfloat/point", BM_PlainFloatPoint)->Unit(benchmark::kMillisecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("Field/observer/point", BM_RectangleObserver, 0)->Unit(benchmark::kMillisecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("Field/observer/ngon100", BM_RectangleObserver, 100)->Unit(benchmark::kMillisecond)->MinTime(0.5);

    const Kind kinds[] = {Kind::Point, Kind::Damped, Kind::Line, Kind::Segment, Kind::SegmentDamped};
    for (Kind kind : kinds) {
        const std::string name = KindName(kind);
        benchmark::RegisterBenchmark(("Field/scalar/" + name).c_str(), BM_Field<FieldKernelsScalar>, kind, true)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
        benchmark::RegisterBenchmark(("Field/vector/" + name).c_str(), BM_Field<FieldKernels>, kind, false)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
}

const int registered = (Register(), 0);

} // namespace
