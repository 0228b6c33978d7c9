// The summing field kernel against a reference kernel built on SLEEF's
// sincosf (u35), both in the same loop order (rows outer, sources inner,
// sums in registers, one store per vector), on a 1920×1080 grid with 16
// point sources, on one thread and on two (the same row bands over the
// pool). "x_sleef" is the reference's time over the kernel's, measured
// interleaved in the same benchmark: thread CPU time on one thread, wall
// time on two.

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "model/FieldKernels.h"
#include "model/WaveSources.h"
#include "platform/ParallelRows.h"

extern "C" {
// Mirrors the pair SLEEF's sincosf returns: x holds the sines and y the cosines, so the rows below
// add y into the real part and x into the imaginary part.
struct SleefFloat16Pair {
    __m512 x, y;
};
struct SleefFloat8Pair {
    __m256 x, y;
};
// Both declarations name the u35 variants, so the reference runs at SLEEF's 3.5-ULP accuracy
// level.
SleefFloat16Pair Sleef_sincosf16_u35avx512f(__m512);
SleefFloat8Pair Sleef_sincosf8_u35avx2(__m256);
}

namespace ond {
namespace {

// 1920 is a multiple of both 16 and 8, so the vector loops below cover every column without a tail
// loop.
constexpr int kColumns = 1920;
constexpr int kRows = 1080;
// At this spacing the grid spans 19.2 by 10.8 scene units.
constexpr float kStep = 0.01f;
// This is 2π divided by 0.37. The same value goes into the WaveSources copy, so both kernels
// evaluate the same angles.
constexpr float kWaveNumber = 6.2831853f / 0.37f;

// Builds 16 sources on a 4×4 lattice. For k = 5, k % 4 = 1 gives x = 2 + 5 = 7, and k / 4 = 1
// gives y = 1 + 8/3 ≈ 3.67. The positions and phases are also kept as plain vectors, so the
// reference rows can read them directly.
struct Scene {
    std::vector<ScenePoint> at;
    std::vector<float> phase;
    WaveSources sources;
    Scene()
    {
        for (int k = 0; k < 16; ++k) {
            const ScenePoint p{2.0f + 15.0f * static_cast<float>(k % 4) / 3.0f, 1.0f + 8.0f * static_cast<float>(k / 4) / 3.0f};
            at.push_back(p);
            phase.push_back(0.1f * k);
            sources.AddPoint(p, PointSource{1.0f, 0.1f * k, kWaveNumber, 0.37f, false});
        }
    }
};

// A function-local static is built on the first call, and C++ runs that construction only once,
// even when pool threads reach it together.
const Scene& TheScene()
{
    static const Scene scene;
    return scene;
}

// One row of the reference: angle r·k + φ, SLEEF's sine and cosine.
__attribute__((target("avx512f"))) void SleefRow512(Phasor* out, int row)
{
    const Scene& s = TheScene();
    const float y = static_cast<float>(row) * kStep;
    const __m512 lane = _mm512_setr_ps(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    float* p = reinterpret_cast<float*>(out);
    // Each pass sums all 16 sources for 16 columns in registers and then stores once.
    for (int c = 0; c + 16 <= kColumns; c += 16) {
        const __m512 fi = _mm512_add_ps(lane, _mm512_set1_ps(static_cast<float>(c)));
        __m512 re = _mm512_setzero_ps(), im = _mm512_setzero_ps();
        for (std::size_t j = 0; j < s.at.size(); ++j) {
            // Lane i gets dx = (c + i)·kStep − source x in one fused multiply-add.
            const __m512 x = _mm512_fmadd_ps(fi, _mm512_set1_ps(kStep), _mm512_set1_ps(-s.at[j].x));
            const float dy = y - s.at[j].y;
            const __m512 r = _mm512_sqrt_ps(_mm512_fmadd_ps(x, x, _mm512_set1_ps(dy * dy)));
            // The angle is r·k + φ, the source's phase.
            const __m512 a = _mm512_fmadd_ps(r, _mm512_set1_ps(kWaveNumber), _mm512_set1_ps(s.phase[j]));
            const SleefFloat16Pair sc = Sleef_sincosf16_u35avx512f(a);
            re = _mm512_add_ps(re, sc.y);
            im = _mm512_add_ps(im, sc.x);
        }
        // In permutex2var, indices 0–15 pick lanes of re and 16–31 pick lanes of im. So lo yields
        // re0, im0, …, re7, im7 for columns c..c+7, and hi yields columns c+8..c+15. Each Phasor
        // takes two floats, hence the offsets of 2·c.
        const __m512i lo = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
        const __m512i hi = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
        _mm512_storeu_ps(p + 2 * c, _mm512_permutex2var_ps(re, lo, im));
        _mm512_storeu_ps(p + 2 * c + 16, _mm512_permutex2var_ps(re, hi, im));
    }
}

__attribute__((target("avx2,fma"))) void SleefRow256(Phasor* out, int row)
{
    const Scene& s = TheScene();
    const float y = static_cast<float>(row) * kStep;
    const __m256 lane = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    float* p = reinterpret_cast<float*>(out);
    for (int c = 0; c + 8 <= kColumns; c += 8) {
        const __m256 fi = _mm256_add_ps(lane, _mm256_set1_ps(static_cast<float>(c)));
        __m256 re = _mm256_setzero_ps(), im = _mm256_setzero_ps();
        for (std::size_t j = 0; j < s.at.size(); ++j) {
            const __m256 x = _mm256_fmadd_ps(fi, _mm256_set1_ps(kStep), _mm256_set1_ps(-s.at[j].x));
            const float dy = y - s.at[j].y;
            const __m256 r = _mm256_sqrt_ps(_mm256_fmadd_ps(x, x, _mm256_set1_ps(dy * dy)));
            const __m256 a = _mm256_fmadd_ps(r, _mm256_set1_ps(kWaveNumber), _mm256_set1_ps(s.phase[j]));
            const SleefFloat8Pair sc = Sleef_sincosf8_u35avx2(a);
            re = _mm256_add_ps(re, sc.y);
            im = _mm256_add_ps(im, sc.x);
        }
        // Unpacking works within 128-bit halves. a = re0 im0 re1 im1 | re4 im4 re5 im5 and b = re2
        // im2 re3 im3 | re6 im6 re7 im7. Selector 0x20 joins the low halves (columns 0–3) and 0x31
        // joins the high halves (columns 4–7).
        const __m256 a = _mm256_unpacklo_ps(re, im), b = _mm256_unpackhi_ps(re, im);
        _mm256_storeu_ps(p + 2 * c, _mm256_permute2f128_ps(a, b, 0x20));
        _mm256_storeu_ps(p + 2 * c + 8, _mm256_permute2f128_ps(a, b, 0x31));
    }
}

void SleefRow(Phasor* out, int row)
{
    // The CPU check runs once, on the first call.
    static const bool avx512 = __builtin_cpu_supports("avx512f");
    if (avx512)
        SleefRow512(out, row);
    else
        SleefRow256(out, row);
}

// row·kStep and kStep are the same values the reference rows use for y and column spacing.
void OursRow(Phasor* out, int row)
{
    FieldKernels::SumWaves(out, nullptr, kColumns, {0.0, static_cast<double>(row) * kStep, kStep, 0.0f},
                           TheScene().sources);
}

template <class RowFn>
void Grid(std::vector<Phasor>& grid, int threads, RowFn row)
{
    struct Job : RowJob {
        RowFn fn;
        Phasor* base;
        Job(RowFn f, Phasor* b) : fn(f), base(b) {}
        // Row r writes only its own kColumns phasors, so concurrent rows never share output.
        void Row(std::int32_t r) override { fn(base + static_cast<std::size_t>(r) * kColumns, r); }
    } job(row, grid.data());
    ParallelRows::Run(kRows, job, threads);
}

// Counts only the calling thread's CPU time. With two threads, the pool's other worker would be
// missed, which is why the two-thread case uses wall time.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Both kernels alternate; each figure is the fastest of its runs.
void BM_Sum16(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    std::vector<Phasor> grid(static_cast<std::size_t>(kColumns) * kRows);
    // Both start huge so that the first measurement replaces them.
    double kernel = 1e30, sleef = 1e30;
    // Both functions have the type double(), so the conditional yields one function pointer.
    auto clock = threads == 1 ? ThreadSeconds : WallSeconds;
    for (auto _ : state) {
        double t0 = clock();
        Grid(grid, threads, OursRow);
        // Keeps the grid writes from being treated as dead.
        benchmark::ClobberMemory();
        kernel = std::min(kernel, clock() - t0);
        t0 = clock();
        Grid(grid, threads, SleefRow);
        benchmark::ClobberMemory();
        sleef = std::min(sleef, clock() - t0);
    }
    state.counters["kernel_ms"] = 1e3 * kernel;
    state.counters["sleef_ms"] = 1e3 * sleef;
    state.counters["x_sleef"] = sleef / kernel;
    // A full grid is 16 × 1920 × 1080 = 33,177,600 contributions, so 33.2 ms comes to about 1 ns
    // each.
    state.counters["kernel_ns_per_contrib"] = kernel * 1e9 / (16.0 * kColumns * kRows);
    state.SetLabel(FieldKernels::TargetName());
}
// The argument is the thread count, and each configuration runs for at least 2 s.
BENCHMARK(BM_Sum16)->Name("Sum16/threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace ond
