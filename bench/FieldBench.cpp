// Contributions per second of the field kernels on a full-HD grid, row by row
// as the rectangle observer calls them, for the vector kernels and the scalar
// reference in the same run. Each vector benchmark reports its speed-up over
// the scalar benchmark of the same kind ("x_scalar"); the scalar ones are
// registered first so that their figure exists by then.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/FieldKernels.h"
#include "model/FieldKernelsScalar.h"

namespace {

using namespace ond;

constexpr int kColumns = 1920;
constexpr int kRows = 1080;
constexpr float kStep = 0.01f; // a 19.2 × 10.8 scene, wavelength 1

std::map<std::string, double> scalarRate;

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
        const auto start = std::chrono::steady_clock::now();
        AddGrid<Kernels>(kind, grid);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

void Register()
{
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
