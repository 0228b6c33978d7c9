// The 3D view's per-frame work: rebuilding the 203 × 203 mesh (heights and
// normals) from display samples in state mode, the mode that rebuilds every
// frame while the animation runs. Next to it, in the same run, a plain
// reference that computes each state with std::sin instead of the table and
// the normals in double: the ratio shows what the table lookup buys.

#include "engine/SineTable.h"
#include "model/Konfiguration.h"
#include "views/MeshBuilder3D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace ond {
namespace {

Konfiguration3D Section()
{
    Konfiguration3D c;
    c.SetRectangle(0.0f, 0.0f, 6.0f, 4.0f);
    c.time = 1.25f;
    return c;
}

std::vector<DisplaySample> Samples(const Konfiguration3D& c)
{
    std::vector<DisplaySample> v(static_cast<std::size_t>(c.GetSampleCount()));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> mag(0.0f, 127.0f);
    std::uniform_int_distribution<int> idx(0, 1023);
    for (auto& s : v)
        s = {idx(rng), mag(rng)};
    return v;
}

void BM_MeshRebuildState(benchmark::State& state)
{
    const Konfiguration3D c = Section();
    const std::vector<DisplaySample> samples = Samples(c);
    const auto sine = SineTable::Acquire();
    MeshBuilder3D mesh;
    for (auto _ : state) {
        mesh.Build(c, samples, 127.0f, 0, *sine);
        benchmark::DoNotOptimize(mesh.Vertices().data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(samples.size());
    state.counters["ns_per_vertex"] = benchmark::Counter(static_cast<double>(samples.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeshRebuildState)->Unit(benchmark::kMicrosecond);

void BM_MeshRebuildAmplitude(benchmark::State& state)
{
    const Konfiguration3D c = Section();
    const std::vector<DisplaySample> samples = Samples(c);
    const auto sine = SineTable::Acquire();
    MeshBuilder3D mesh;
    for (auto _ : state) {
        mesh.Build(c, samples, 127.0f, 1, *sine);
        benchmark::DoNotOptimize(mesh.Vertices().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MeshRebuildAmplitude)->Unit(benchmark::kMicrosecond);

// The reference: the same mesh with a sine evaluated per sample and the
// normals formed in double.
void BM_MeshRebuildStateSinReference(benchmark::State& state)
{
    const Konfiguration3D c = Section();
    const std::vector<DisplaySample> samples = Samples(c);
    const int n = c.gridCells;
    const std::size_t r = static_cast<std::size_t>(n) + 3;
    std::vector<float> v(r * r * 3), nrm(r * r * 3);
    const float h = 2.0f / c.longerExtent;
    for (auto _ : state) {
        for (std::size_t k = 0; k < r * r; ++k)
            v[3 * k + 2] = static_cast<float>(
                std::sin(6.283185307179586 * samples[k].phaseIndex / 1024.0 - c.time) * samples[k].magnitude /
                127.0 * h);
        for (std::size_t row = 1; row <= static_cast<std::size_t>(n) + 1; ++row)
            for (std::size_t col = 1; col <= static_cast<std::size_t>(n) + 1; ++col) {
                const std::size_t k = row * r + col;
                const double ax = (v[3 * (k + 1) + 2] - v[3 * (k - 1) + 2]) * 2.0 * c.cellStepY;
                const double ay = (v[3 * (k + r) + 2] - v[3 * (k - r) + 2]) * 2.0 * c.cellStepX;
                const double az = 4.0 * c.cellStepX * c.cellStepY;
                const double len = std::sqrt(ax * ax + ay * ay + az * az);
                v[3 * k] = static_cast<float>(-0.5 * n * c.cellStepX + (col - 1.0) * c.cellStepX);
                v[3 * k + 1] = static_cast<float>(-0.5 * n * c.cellStepY + (row - 1.0) * c.cellStepY);
                nrm[3 * k] = static_cast<float>(ax / len);
                nrm[3 * k + 1] = static_cast<float>(ay / len);
                nrm[3 * k + 2] = static_cast<float>(az / len);
            }
        benchmark::DoNotOptimize(v.data());
        benchmark::DoNotOptimize(nrm.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MeshRebuildStateSinReference)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ond
