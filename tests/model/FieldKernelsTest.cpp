// The vector field kernels against the scalar reference and against the
// contribution formulas' known values, on every instruction set that the
// dispatcher can choose on this machine (AVX-512, AVX2, SSE4, ...), so that
// the lane layouts of all of them are exercised.

#include <gtest/gtest.h>

#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/FieldKernels.h"
#include "model/FieldKernelsScalar.h"
#include "model/WaveSources.h"
#include "platform/ParallelRows.h"

namespace ond {
namespace {

std::string TargetLabel(const testing::TestParamInfo<std::int64_t>& info)
{
    std::string name = hwy::TargetName(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::complex<float> Z(const Phasor& p) { return {p.re, p.im}; }

SegmentSource MakeSegment(float dx, float dy, float wavelength, int interpolation, bool damped, float amplitude = 1.0f,
                          float phase = 0.0f)
{
    SegmentSource s;
    s.amplitude = amplitude;
    s.phaseShift = phase;
    s.wavelength = wavelength;
    s.waveNumber = kTwoPi / wavelength;
    s.inverseWavelength = 1.0f / wavelength;
    s.dx = dx;
    s.dy = dy;
    s.segmentLength = std::sqrt(dx * dx + dy * dy);
    s.normalAngle = s.segmentLength > 0.0f ? std::atan2(dx / s.segmentLength, -dy / s.segmentLength) : 0.0f;
    s.interpolation = interpolation;
    s.damped = damped;
    return s;
}

class FieldKernelsTest : public testing::TestWithParam<std::int64_t> {
protected:
    void SetUp() override
    {
        hwy::SetSupportedTargetsForTest(GetParam());
        ASSERT_STREQ(FieldKernels::TargetName(), hwy::TargetName(GetParam()));
    }
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }

    static Phasor One(const PointSource& src, float x, float y)
    {
        Phasor p;
        FieldKernels::AddPointWave(&p, 1, {x, y, 0.0f, 0.0f}, src);
        return p;
    }
};

INSTANTIATE_TEST_SUITE_P(Targets, FieldKernelsTest, testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),
                         TargetLabel);

// Random scenes of every kind, samples up to 100 wavelengths from the source
// and strips whose lengths are no multiples of a vector width. One exciter per
// buffer, so the sum of the amplitudes is the exciter's amplitude A, and the
// tolerance is per contribution: 1e-4·A. (Single-precision sample positions
// alone account for about 5e-5 at 100 wavelengths.)
TEST_P(FieldKernelsTest, AgreesWithScalarReferenceOnRandomScenes)
{
    std::mt19937 rng(12345);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    enum Kind { Point, DampedPoint, Line, Segment, DampedSegment, Kinds };
    const int interpolations[] = {1, 2, 3, 10, 37};
    double worst = 0.0;
    for (int trial = 0; trial < 600; ++trial) {
        const Kind kind = static_cast<Kind>(trial % Kinds);
        const float lambda = uni(0.05f, 5.0f);
        const float amp = uni(0.1f, 3.0f);
        const float phase = uni(-20.0f, 20.0f);
        const std::size_t n = 1 + rng() % 70;
        // Start within 85 wavelengths of the source and walk at most 15 more.
        const float step = uni(0.0f, 15.0f * lambda / n);
        const float dir = uni(0.0f, kTwoPi);
        const float startDist = uni(0.0f, 85.0f) * lambda;
        const float startDir = uni(0.0f, kTwoPi);
        SampleStrip strip{startDist * std::cos(startDir), startDist * std::sin(startDir), step * std::cos(dir),
                          step * std::sin(dir)};
        if (trial % 7 == 0)
            strip.sy = 0.0f; // a grid row
        std::vector<Phasor> fast(n), ref(n);
        switch (kind) {
        case Point:
        case DampedPoint: {
            const PointSource src{amp, phase, kTwoPi / lambda, lambda, kind == DampedPoint};
            FieldKernels::AddPointWave(fast.data(), n, strip, src);
            FieldKernelsScalar::AddPointWave(ref.data(), n, strip, src);
            break;
        }
        case Line: {
            const float a = uni(0.0f, kTwoPi);
            const LineSource src{amp, phase, kTwoPi / lambda, std::cos(a), std::sin(a)};
            FieldKernels::AddLineWave(fast.data(), n, strip, src);
            FieldKernelsScalar::AddLineWave(ref.data(), n, strip, src);
            break;
        }
        case Segment:
        case DampedSegment: {
            const SegmentSource src = MakeSegment(uni(-10.0f, 10.0f) * lambda, uni(-10.0f, 10.0f) * lambda, lambda,
                                                  interpolations[trial % 5], kind == DampedSegment, amp, phase);
            FieldKernels::AddSegmentWave(fast.data(), n, strip, src);
            FieldKernelsScalar::AddSegmentWave(ref.data(), n, strip, src);
            break;
        }
        case Kinds: break;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double err = std::abs(Z(fast[i]) - Z(ref[i])) / amp;
            worst = std::max(worst, err);
            ASSERT_LE(err, 1e-4) << "trial " << trial << " kind " << kind << " sample " << i;
        }
    }
    RecordProperty("worst_relative_error", std::to_string(worst));
}

// Known values of the point formula (wavelength 1, amplitude 1, phase 0).
TEST_P(FieldKernelsTest, PointExciterKnownValues)
{
    const PointSource plain{1.0f, 0.0f, kTwoPi, 1.0f, false};
    const PointSource damped{1.0f, 0.0f, kTwoPi, 1.0f, true};
    struct Case {
        const PointSource* src;
        float x, y;
        std::complex<float> expected;
    };
    const Case cases[] = {
        {&plain, 0.25f, 0.0f, {0.0f, 1.0f}},
        {&plain, 0.0f, -1.0f, {1.0f, 0.0f}},
        {&plain, 0.0f, 0.0f, {1.0f, 0.0f}}, // r = 0: A·(cos φ, sin φ)
        {&damped, 0.0f, 0.0f, {1.0f, 0.0f}},
        {&damped, 0.0f, 0.5f, {-1.0f, 0.0f}},
        {&damped, 0.6f, 0.8f, {1.0f, 0.0f}},
        {&damped, 4.0f, 0.0f, {0.5f, 0.0f}},
        {&damped, 0.0f, -100.0f, {0.1f, 0.0f}},
    };
    // The kernels' cosine and sine are good to 3e-6.
    for (const Case& c : cases) {
        const Phasor p = One(*c.src, c.x, c.y);
        EXPECT_NEAR(p.re, c.expected.real(), 4e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(p.im, c.expected.imag(), 4e-6f) << c.x << "," << c.y;
    }
    const Phasor shifted = One({2.0f, kHalfPi, kTwoPi, 1.0f, false}, 0.0f, 0.0f);
    EXPECT_NEAR(shifted.re, 0.0f, 1e-6f);
    EXPECT_NEAR(shifted.im, 2.0f, 1e-6f);
}

// Two sources half a wavelength apart, in phase: on the bisector the
// magnitudes add, on their line beyond them the waves cancel.
TEST_P(FieldKernelsTest, TwoSourcesHalfAWavelengthApart)
{
    const PointSource src{1.0f, 0.0f, kTwoPi, 1.0f, false};
    auto sum = [&](float x, float y) {
        // Sources at (0, 0) and (0.5, 0); positions are relative to each.
        return Z(One(src, x, y)) + Z(One(src, x - 0.5f, y));
    };
    EXPECT_NEAR(std::abs(sum(0.25f, 3.0f)), 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(sum(0.25f, -7.3f)), 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(sum(5.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(sum(-2.7f, 0.0f)), 0.0f, 1e-5f);
}

TEST_P(FieldKernelsTest, LineExciterIsEqualOnBothSides)
{
    // Line along (1, 1): unit normal (-1, 1)/√2.
    const float h = std::sqrt(0.5f);
    const LineSource src{1.5f, 0.4f, kTwoPi / 0.7f, -h, h};
    for (float d : {0.0f, 0.1f, 0.35f, 2.0f, 41.3f}) {
        Phasor left, right;
        // Offsets along the line do not matter either.
        FieldKernels::AddLineWave(&left, 1, {-d * h + 3.0f, d * h + 3.0f, 0.0f, 0.0f}, src);
        FieldKernels::AddLineWave(&right, 1, {d * h - 5.0f, -d * h - 5.0f, 0.0f, 0.0f}, src);
        const std::complex<double> expected = std::polar(1.5, d * (2 * M_PI / 0.7) + 0.4);
        EXPECT_NEAR(std::abs(Z(left) - Z(right)), 0.0f, 1e-4f) << d;
        EXPECT_NEAR(left.re, expected.real(), 1e-4) << d;
        EXPECT_NEAR(left.im, expected.imag(), 1e-4) << d;
    }
}

// With one interpolation point the segment is a point source at its midpoint,
// scaled by the directivity (and damping) of the midpoint; on the normal
// through the midpoint the directivity is exactly 1.
TEST_P(FieldKernelsTest, SegmentWithOneInterpolationPoint)
{
    for (bool damped : {false, true}) {
        const SegmentSource seg = MakeSegment(2.0f, 0.0f, 0.5f, 1, damped, 1.3f, 0.2f);
        const PointSource mid{1.3f, 0.2f, seg.waveNumber, 0.5f, damped};
        // On the normal through the midpoint (1, 0): F = 1.
        for (float y : {0.3f, -2.0f, 17.0f}) {
            Phasor s;
            FieldKernels::AddSegmentWave(&s, 1, {1.0f, y, 0.0f, 0.0f}, seg);
            const Phasor p = One(mid, 0.0f, y);
            EXPECT_NEAR(s.re, p.re, 1e-6f) << y;
            EXPECT_NEAR(s.im, p.im, 1e-6f) << y;
        }
        // Off the normal: the point source times sin(u/2)/(u/2) of the midpoint.
        const float x = 4.0f, y = 3.0f; // relative to P1; (3, 3) from the midpoint
        const double r = std::hypot(3.0, 3.0);
        const double u = 2.0 * (3.0 / r) / 0.5;
        const double f = std::sin(u / 2) / (u / 2);
        Phasor s;
        FieldKernels::AddSegmentWave(&s, 1, {x, y, 0.0f, 0.0f}, seg);
        const Phasor p = One(mid, 3.0f, 3.0f);
        EXPECT_NEAR(s.re, f * p.re, 1e-6) << damped;
        EXPECT_NEAR(s.im, f * p.im, 1e-6) << damped;
    }
}

TEST_P(FieldKernelsTest, DegenerateAndEmptyCases)
{
    // A segment without length acts as a point source at its midpoint.
    for (bool damped : {false, true}) {
        const SegmentSource seg = MakeSegment(0.0f, 0.0f, 1.0f, 10, damped);
        const PointSource point{1.0f, 0.0f, kTwoPi, 1.0f, damped};
        std::vector<Phasor> a(9), b(9);
        const SampleStrip strip{-0.7f, -0.55f, 0.7f, 0.55f}; // sample 1 lies on the segment
        FieldKernels::AddSegmentWave(a.data(), a.size(), strip, seg);
        FieldKernels::AddPointWave(b.data(), b.size(), strip, point);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(std::abs(Z(a[i]) - Z(b[i])), 0.0f, 1e-6f) << i;
    }
    // Interpolation below 1 contributes nothing; an empty strip touches nothing.
    Phasor p{0.5f, -0.5f};
    FieldKernels::AddSegmentWave(&p, 1, {1.0f, 1.0f, 0.0f, 0.0f}, MakeSegment(1.0f, 0.0f, 1.0f, 0, false));
    FieldKernels::AddPointWave(&p, 0, {1.0f, 1.0f, 0.0f, 0.0f}, PointSource{});
    EXPECT_EQ(p.re, 0.5f);
    EXPECT_EQ(p.im, -0.5f);
}

// Nothing non-finite for any finite input: samples on a source or on a
// segment's interpolation point, huge coordinates, extreme wavelengths,
// huge phase shifts.
TEST_P(FieldKernelsTest, NoNonFiniteOutput)
{
    std::vector<Phasor> out(23);
    const SampleStrip strips[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},     {0.0f, 0.0f, 1.0f, 0.0f},   {-1.0f, -0.5f, 0.5f, 0.25f},
        {3e38f, -3e38f, 0.0f, 0.0f}, {1e30f, 1e20f, -1e37f, 0.0f}, {0.0f, 0.0f, 1e-30f, 1e-40f},
    };
    for (float lambda : {1e-10f, 1e-3f, 1.0f, 1e10f}) {
        for (bool damped : {false, true}) {
            const PointSource point{3.0f, 1e30f, kTwoPi / lambda, lambda, damped};
            const LineSource line{3.0f, -1e30f, kTwoPi / lambda, 0.6f, 0.8f};
            const SegmentSource segs[] = {MakeSegment(2.0f, 1.0f, lambda, 3, damped),
                                          MakeSegment(0.0f, 0.0f, lambda, 10, damped),
                                          MakeSegment(3e38f, 0.0f, lambda, 10, damped)};
            for (const SampleStrip& strip : strips) {
                FieldKernels::AddPointWave(out.data(), out.size(), strip, point);
                FieldKernels::AddLineWave(out.data(), out.size(), strip, line);
                for (const SegmentSource& seg : segs)
                    FieldKernels::AddSegmentWave(out.data(), out.size(), strip, seg);
            }
        }
    }
    for (const Phasor& p : out) {
        EXPECT_TRUE(std::isfinite(p.re));
        EXPECT_TRUE(std::isfinite(p.im));
    }
}

// Every finite amplitude gives a finite contribution of about its size, up
// to the largest float (the file and the dialogs allow far less). Once
// 2·amplitude overflowed from 1.7e38 on and every phasor became NaN.
TEST_P(FieldKernelsTest, HugeAmplitudesGiveFiniteContributionsOfTheirSize)
{
    const float largest = std::numeric_limits<float>::max();
    // Many phases, samples inside and beyond one wavelength.
    const SampleStrip strip{0.3f, 0.7f, 0.0037f, 0.0011f};
    std::vector<Phasor> out(1001);
    for (float amplitude : {1e10f, 1.71e38f, -2.5e38f, largest, -largest}) {
        for (bool damped : {false, true}) {
            const PointSource point{amplitude, 0.4f, kTwoPi, 1.0f, damped};
            const LineSource line{amplitude, 0.4f, kTwoPi, 0.6f, 0.8f};
            const SegmentSource segment = MakeSegment(2.0f, 1.0f, 1.0f, 10, damped, amplitude, 0.4f);
            for (int kind = 0; kind < 3; ++kind) {
                SCOPED_TRACE(testing::Message() << amplitude << (damped ? " damped" : "") << " kind " << kind);
                std::fill(out.begin(), out.end(), Phasor{});
                if (kind == 0)
                    FieldKernels::AddPointWave(out.data(), out.size(), strip, point);
                else if (kind == 1)
                    FieldKernels::AddLineWave(out.data(), out.size(), strip, line);
                else
                    FieldKernels::AddSegmentWave(out.data(), out.size(), strip, segment);
                double biggest = 0.0;
                for (const Phasor& p : out) {
                    ASSERT_TRUE(std::isfinite(p.re) && std::isfinite(p.im));
                    const double size = std::hypot(double(p.re), double(p.im));
                    ASSERT_LE(size, std::fabs(double(amplitude)) * (1.0 + 1e-5));
                    biggest = std::max(biggest, size);
                }
                // The point source reaches the full amplitude within one wavelength.
                EXPECT_GT(biggest, 0.5 * std::fabs(double(amplitude)));
            }
        }
    }
}

// Every strip length writes exactly its own phasors, positions taken from the
// index: a long row far from the source agrees with the reference at its end.
TEST_P(FieldKernelsTest, StripBoundsAndLongRows)
{
    const PointSource src{1.0f, 0.0f, kTwoPi / 0.37f, 0.37f, false};
    for (std::size_t n = 0; n <= 40; ++n) {
        std::vector<Phasor> buf(n + 2, Phasor{7.0f, 7.0f});
        FieldKernels::AddPointWave(buf.data() + 1, n, {0.3f, 0.2f, 0.1f, 0.0f}, src);
        EXPECT_EQ(buf.front().re, 7.0f);
        EXPECT_EQ(buf.back().im, 7.0f);
        for (std::size_t i = 1; i <= n; ++i)
            ASSERT_NE(buf[i].re, 7.0f) << n << " " << i;
    }
    const std::size_t n = 3840;
    std::vector<Phasor> fast(n), ref(n);
    const SampleStrip row{-20.0f, 5.0f, 0.0104f, 0.0f};
    FieldKernels::AddPointWave(fast.data(), n, row, src);
    FieldKernelsScalar::AddPointWave(ref.data(), n, row, src);
    for (std::size_t i = 0; i < n; i += 97)
        EXPECT_NEAR(std::abs(Z(fast[i]) - Z(ref[i])), 0.0f, 1e-4f) << i;
    EXPECT_NEAR(std::abs(Z(fast[n - 1]) - Z(ref[n - 1])), 0.0f, 1e-4f);
}

// ---- all sources of a scene at once ----------------------------------------

struct SceneCase {
    const char* name;
    bool points, damped, lines, segments;
};

// Scenes of one kind each and one of all kinds, summed on a grid row by row,
// on one and on two threads, against the scalar reference source by source.
// The yardstick is the sum of the amplitudes: 2e-4 of it. The point scenes
// have more sources than one block of the kernel, and one far, faint source
// that sends its whole block down the path for phases of many turns. Two
// threads give the very numbers of one.
TEST_P(FieldKernelsTest, AllSourcesAtOnceAgreeWithTheReferenceOnOneAndTwoThreads)
{
    const SceneCase cases[] = {
        {"points", true, false, false, false}, {"damped", false, true, false, false},
        {"lines", false, false, true, false},  {"segments", false, false, false, true},
        {"all", true, true, true, true},
    };
    const std::size_t columns = 131;
    const std::int32_t rows = 29;
    const double x0 = -3.0, y0 = -1.0;
    const float step = 0.061f;
    for (const SceneCase& c : cases) {
        std::mt19937 rng(99);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        const float lambda = 0.37f;
        WaveSources sources;
        std::vector<std::function<void(Phasor*, std::size_t, double, double)>> reference;
        double amplitudes = 0.0;
        auto addPoint = [&](ScenePoint at, float amp, bool damped) {
            const PointSource src{amp, uni(-4.0f, 4.0f), kTwoPi / lambda, lambda, damped};
            sources.AddPoint(at, src);
            reference.push_back([=](Phasor* out, std::size_t n, double x, double y) {
                FieldKernelsScalar::AddPointWave(out, n, {float(x - at.x), float(y - at.y), step, 0.0f}, src);
            });
            amplitudes += amp;
        };
        for (bool damped : {false, true}) {
            if (damped ? !c.damped : !c.points)
                continue;
            for (int k = 0; k < 40; ++k)
                addPoint({uni(-6.0f, 8.0f), uni(-4.0f, 6.0f)}, uni(0.2f, 2.0f), damped);
            addPoint({5e5f, 3.0f}, 1e-6f, damped);
        }
        if (c.lines) {
            for (int k = 0; k < 5; ++k) {
                const float a = uni(0.0f, kTwoPi);
                const ScenePoint at{uni(-3.0f, 5.0f), uni(-1.0f, 1.0f)};
                const LineSource src{uni(0.2f, 2.0f), uni(-4.0f, 4.0f), kTwoPi / lambda, std::cos(a), std::sin(a)};
                sources.AddLine(at, src);
                reference.push_back([=](Phasor* out, std::size_t n, double x, double y) {
                    FieldKernelsScalar::AddLineWave(out, n, {float(x - at.x), float(y - at.y), step, 0.0f}, src);
                });
                amplitudes += src.amplitude;
            }
        }
        if (c.segments) {
            const int interpolations[] = {1, 10, 37, 2};
            for (int k = 0; k < 4; ++k) {
                const ScenePoint at{uni(-3.0f, 5.0f), uni(-1.0f, 1.0f)};
                const SegmentSource src = MakeSegment(uni(-3.0f, 3.0f), uni(-3.0f, 3.0f), lambda, interpolations[k],
                                                      k % 2 == 1, uni(0.2f, 2.0f), uni(-4.0f, 4.0f));
                sources.AddSegment(at, src);
                reference.push_back([=](Phasor* out, std::size_t n, double x, double y) {
                    FieldKernelsScalar::AddSegmentWave(out, n, {float(x - at.x), float(y - at.y), step, 0.0f}, src);
                });
                amplitudes += src.amplitude;
            }
        }

        std::vector<Phasor> ref(columns * rows);
        for (std::int32_t r = 0; r < rows; ++r)
            for (const auto& add : reference)
                add(ref.data() + r * columns, columns, x0, y0 + r * static_cast<double>(step));

        std::vector<std::vector<Phasor>> results;
        for (int threads : {1, 2}) {
            // Garbage beforehand: the sums overwrite, they never add to it.
            std::vector<Phasor> grid(columns * rows, Phasor{1e30f, -1e30f});
            struct Job : RowJob {
                std::function<void(std::int32_t)> row;
                void Row(std::int32_t r) override { row(r); }
            } job;
            job.row = [&](std::int32_t r) {
                FieldKernels::SumWaves(grid.data() + r * columns, nullptr, columns,
                                       {x0, y0 + r * static_cast<double>(step), step, 0.0f}, sources);
            };
            ASSERT_TRUE(ParallelRows::Run(rows, job, threads));
            results.push_back(grid);
        }
        double worst = 0.0;
        for (std::size_t i = 0; i < ref.size(); ++i) {
            worst = std::max(worst, static_cast<double>(std::abs(Z(results[0][i]) - Z(ref[i]))));
            ASSERT_EQ(results[0][i].re, results[1][i].re) << c.name << " sample " << i;
            ASSERT_EQ(results[0][i].im, results[1][i].im) << c.name << " sample " << i;
        }
        EXPECT_LE(worst, 2e-4 * amplitudes) << c.name;
    }
}

// The sum added to a base, and no sources at all.
TEST_P(FieldKernelsTest, SumOntoABaseAndTheEmptySum)
{
    WaveSources sources;
    sources.AddPoint({1.0f, 2.0f}, PointSource{});
    std::vector<Phasor> base(19, Phasor{0.5f, -0.25f}), out(19, Phasor{9.0f, 9.0f}), alone(19);
    const SceneStrip strip{-1.0, 0.5, 0.13f, 0.07f};
    FieldKernels::SumWaves(out.data(), base.data(), out.size(), strip, sources);
    FieldKernels::SumWaves(alone.data(), nullptr, alone.size(), strip, sources);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].re, alone[i].re + 0.5f, 1e-6f);
        EXPECT_NEAR(out[i].im, alone[i].im - 0.25f, 1e-6f);
    }
    const WaveSources none;
    FieldKernels::SumWaves(out.data(), base.data(), out.size(), strip, none);
    EXPECT_EQ(out[18].re, 0.5f);
    FieldKernels::SumWaves(out.data(), nullptr, out.size(), strip, none);
    EXPECT_EQ(out[3].re, 0.0f);
    EXPECT_EQ(out[3].im, 0.0f);
}

} // namespace
} // namespace ond
