// Vector kernels of the field superposition, compiled once per instruction set
// (SSE4, AVX2, AVX-512 and a portable fallback) and chosen at run time.

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/FieldKernels.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>
#include <hwy/contrib/math/math-inl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "model/FieldKernels.h"

// Trigonometry. The phase arrives already reduced to turns, so all that is
// left is half an angle within ±π/2, two short polynomials and the
// double-angle formulas, inlined into the loop. The library routines were
// measured in the same loop (AVX-512, one core, point sources on full-HD
// rows, contributions per second of thread CPU time): SLEEF's
// sincospi u35 1.0 G, Highway's Sin + Cos 0.9 G, the polynomials 1.8 G. The
// libraries reduce the argument a second time, and the SLEEF call spills
// every vector register. Build with -DONDARIUM_FIELD_TRIG=1 (SLEEF) or 2
// (Highway) to repeat the comparison.
#ifndef ONDARIUM_FIELD_TRIG
#define ONDARIUM_FIELD_TRIG 0
#endif
#if ONDARIUM_FIELD_TRIG == 1 && !defined(ONDARIUM_HAVE_SLEEF)
#undef ONDARIUM_FIELD_TRIG
#define ONDARIUM_FIELD_TRIG 0
#endif

// The loops below hand their per-vector work to lambdas; they must be inlined
// or every vector pays a call and a vzeroupper.
#define ONDARIUM_INLINE_LAMBDA __attribute__((always_inline))

HWY_BEFORE_NAMESPACE();
namespace ond {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<float>;
using V = hn::Vec<D>;

// SLEEF's header declares its AVX and AVX-512 variants only when the whole
// translation unit is compiled for them, which dynamic dispatch never does, so
// the functions are declared here, each inside the target that passes its
// vector type.
#if ONDARIUM_FIELD_TRIG == 1 && HWY_TARGET == HWY_AVX3
struct SleefPair { __m512 x, y; };
extern "C" SleefPair Sleef_sincospif16_u35avx512f(__m512);
#define ONDARIUM_SLEEF_SINCOSPI Sleef_sincospif16_u35avx512f
#elif ONDARIUM_FIELD_TRIG == 1 && HWY_TARGET == HWY_AVX2
struct SleefPair { __m256 x, y; };
extern "C" SleefPair Sleef_sincospif8_u35avx2(__m256);
#define ONDARIUM_SLEEF_SINCOSPI Sleef_sincospif8_u35avx2
#elif ONDARIUM_FIELD_TRIG == 1 && HWY_TARGET == HWY_SSE4
struct SleefPair { __m128 x, y; };
extern "C" SleefPair Sleef_sincospif4_u35sse4(__m128);
#define ONDARIUM_SLEEF_SINCOSPI Sleef_sincospif4_u35sse4
#endif

// scale·sin and scale·cos of the angle 2π·t for a phase t in turns. Absolute
// error below 3e-7 of the scale.
HWY_INLINE void SinCosTurns(D d, V scale, V t, V& s, V& c)
{
#if defined(ONDARIUM_SLEEF_SINCOSPI)
    const V f = hn::Sub(t, hn::Round(t));
    const SleefPair sc = ONDARIUM_SLEEF_SINCOSPI(hn::Add(f, f).raw);
    (void)d;
    s = hn::Mul(scale, V{sc.x});
    c = hn::Mul(scale, V{sc.y});
#elif ONDARIUM_FIELD_TRIG == 2
    const V a = hn::Mul(hn::Sub(t, hn::Round(t)), hn::Set(d, 6.283185307179586f));
    s = hn::Mul(scale, hn::Sin(d, a));
    c = hn::Mul(scale, hn::Cos(d, a));
#else
    // Half the angle, b = π·f with f = t - round(t), lies within ±π/2, where
    // short polynomials suffice (fitted on that interval: 1.7e-8 for the
    // sine, 7e-8 for the cosine); the double-angle formulas then give the
    // full turn without any quadrant bookkeeping.
    const V f = hn::Sub(t, hn::Round(t));
    const V b = hn::Mul(f, hn::Set(d, 3.14159265358979f));
    const V z = hn::Mul(b, b);
    V ps = hn::MulAdd(z, hn::Set(d, 2.6000545859e-06f), hn::Set(d, -1.9806614728e-04f));
    ps = hn::MulAdd(ps, z, hn::Set(d, 8.3330171183e-03f));
    ps = hn::MulAdd(ps, z, hn::Set(d, -1.6666656733e-01f));
    const V sb = hn::MulAdd(hn::Mul(b, z), ps, b);
    V pc = hn::MulAdd(z, hn::Set(d, 2.3194423193e-05f), hn::Set(d, -1.3855928555e-03f));
    pc = hn::MulAdd(pc, z, hn::Set(d, 4.1663989425e-02f));
    pc = hn::MulAdd(pc, z, hn::Set(d, -4.9999931455e-01f));
    const V cb = hn::MulAdd(pc, z, hn::Set(d, 1.0f));
    // The scale multiplies the finished sine and cosine (each within 1 +
    // 3e-7), so no intermediate exceeds the scale: 2·scale would overflow
    // from 1.7e38 on.
    const V twoSb = hn::Add(sb, sb);
    s = hn::Mul(scale, hn::Mul(twoSb, cb));
    c = hn::Mul(scale, hn::NegMulAdd(twoSb, sb, hn::Set(d, 1.0f)));
#endif
}
#undef ONDARIUM_SLEEF_SINCOSPI

HWY_INLINE V Frac(V t) { return hn::Sub(t, hn::Round(t)); }

// The phase of a wave that has travelled the distance r, in turns:
// r·(perUnitHi + perUnitLo) + phaseTurns, with the whole turns of the product
// dropped. The product's rounding error is recovered with a fused
// multiply-add, so distances of many wavelengths lose no phase accuracy.
struct PhaseTurns {
    float perUnitHi;
    float perUnitLo;
    float phaseTurns;
    float perUnitHiHigh; // upper half of perUnitHi's mantissa, for targets without FMA

    PhaseTurns(float waveNumber, float phaseShift)
    {
        const double perUnit = static_cast<double>(waveNumber) / (2.0 * M_PI);
        perUnitHi = static_cast<float>(perUnit);
        perUnitLo = static_cast<float>(perUnit - perUnitHi);
        const double phase = static_cast<double>(phaseShift) / (2.0 * M_PI);
        phaseTurns = static_cast<float>(phase - std::nearbyint(phase));
        if (!std::isfinite(perUnitHi) || !std::isfinite(perUnitLo)) {
            perUnitHi = 0.0f;
            perUnitLo = 0.0f;
        }
        if (!std::isfinite(phaseTurns))
            phaseTurns = 0.0f;
        const float c = perUnitHi * 4097.0f;
        perUnitHiHigh = std::isfinite(c) ? c - (c - perUnitHi) : perUnitHi;
    }

    HWY_INLINE V Of(D d, V r) const
    {
        const V hi = hn::Set(d, perUnitHi);
        const V t = hn::Mul(r, hi);
#if HWY_NATIVE_FMA
        const V productError = hn::MulSub(r, hi, t);
#else
        // Without a fused multiply-add the rounding error of r·hi comes from
        // splitting both factors into halves whose products are exact.
        const V split = hn::Set(d, 4097.0f);
        const V rc = hn::Mul(r, split);
        const V rHi = hn::Sub(rc, hn::Sub(rc, r));
        const V rLo = hn::Sub(r, rHi);
        const V hHi = hn::Set(d, perUnitHiHigh), hLo = hn::Set(d, perUnitHi - perUnitHiHigh);
        const V productError =
            hn::Add(hn::Add(hn::Add(hn::Sub(hn::Mul(rHi, hHi), t), hn::Mul(rHi, hLo)), hn::Mul(rLo, hHi)),
                    hn::Mul(rLo, hLo));
#endif
        const V err = hn::MulAdd(r, hn::Set(d, perUnitLo), productError);
        return hn::Add(Frac(t), hn::Add(err, hn::Set(d, phaseTurns)));
    }
};

// Coordinates beyond this would overflow when squared.
constexpr float kCoordLimit = 1e18f;

// The factors that multiply an amplitude (sine, cosine, damping, directivity)
// are at most 1 but carry rounding errors of a few 1e-7; amplitudes within a
// thousandth of the largest float are taken a thousandth smaller, so the
// products stay finite for every finite amplitude.
inline float KernelAmplitude(float amplitude)
{
    constexpr float kLargest = std::numeric_limits<float>::max() * 0.999f;
    return std::clamp(amplitude, -kLargest, kLargest);
}

HWY_INLINE V ClampCoord(D d, V v)
{
    return hn::Min(hn::Max(v, hn::Set(d, -kCoordLimit)), hn::Set(d, kCoordLimit));
}

// True when every sample of the strip stays within the coordinate limit, so
// the loop may leave out the clamp.
inline bool StripInRange(std::size_t n, const SampleStrip& s)
{
    const double last = n == 0 ? 0.0 : static_cast<double>(n - 1);
    const double limit = kCoordLimit;
    const double xs[] = {s.x0, s.x0 + last * s.sx, s.y0, s.y0 + last * s.sy};
    for (double v : xs)
        if (!(std::fabs(v) < limit))
            return false;
    return true;
}

HWY_INLINE V Length(V x, V y) { return hn::Sqrt(hn::MulAdd(x, x, hn::Mul(y, y))); }

// Damping factor: 1 inside one wavelength, sqrt(wavelength / r) beyond.
// sqrt(wavelength)·r^-1/2 from the reciprocal square root estimate and one
// Newton step (relative error about 1e-7) keeps the division and the second
// square root, the slowest instructions of the loop, out of it.
HWY_INLINE V Damping(D d, V r, float wavelength, float sqrtWavelength)
{
    const V lam = hn::Set(d, wavelength);
    // Where r is below the wavelength the factor is not used; keep it finite anyway.
    const V safeR = hn::Max(r, lam);
#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128
    // The portable estimate is too coarse for a single Newton step.
    (void)sqrtWavelength;
    const V g = hn::Sqrt(hn::Div(lam, safeR));
#else
    const V y0 = hn::ApproximateReciprocalSqrt(safeR);
    const V halfR = hn::Mul(safeR, hn::Set(d, 0.5f));
    const V y1 = hn::Mul(y0, hn::NegMulAdd(halfR, hn::Mul(y0, y0), hn::Set(d, 1.5f)));
    const V g = hn::Mul(y1, hn::Set(d, sqrtWavelength));
#endif
    // The estimate may come out a hair above 1 just beyond the wavelength;
    // the factor never exceeds 1, so a huge amplitude stays finite.
    return hn::IfThenElse(hn::Lt(r, lam), hn::Set(d, 1.0f), hn::Min(g, hn::Set(d, 1.0f)));
}

// The kernels compute, for each vector of samples, an amplitude and a phase in
// turns (body(d, x, y, amplitude, turns)); this loop turns them into phasors
// and adds them to the strip.
//
// The phasors are interleaved (re, im) in memory. Instead of splitting them
// into real and imaginary vectors and merging them again, the samples are
// assigned to lanes in the order in which the per-128-bit-block
// InterleaveLower/InterleaveUpper of (re, im) lays them out: lane 4k+j holds
// sample 2k+j for j < 2 and sample N/2 + 2k + j-2 otherwise. The results then
// go to memory with two interleaves and two plain adds.
//
// The last partial vector works on a copy on the stack, so the kernels never
// touch memory past the strip and allocate nothing.
template <bool kClamp, class Body>
HWY_INLINE void ForEachVectorT(Phasor* out, std::size_t n, const SampleStrip& s, const Body& body)
{
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    float* p = reinterpret_cast<float*>(out);
    HWY_ALIGN float order[hn::MaxLanes(D())];
    for (std::size_t l = 0; l < lanes; ++l) {
#if HWY_TARGET == HWY_SCALAR
        order[l] = static_cast<float>(l);
#else
        const std::size_t k = l / 4, j = l % 4;
        order[l] = static_cast<float>(j < 2 ? 2 * k + j : lanes / 2 + 2 * k + (j - 2));
#endif
    }
    const V laneOrder = hn::Load(d, order);
    const V x0 = hn::Set(d, s.x0), y0 = hn::Set(d, s.y0);
    const V sx = hn::Set(d, s.sx), sy = hn::Set(d, s.sy);

    // Indices are exact in float: the callers' strips are shorter than 2^24.
    V fi = laneOrder;
    const V stepIndex = hn::Set(d, static_cast<float>(lanes));
    auto run = [&](float* ptr) ONDARIUM_INLINE_LAMBDA {
        V x = hn::MulAdd(fi, sx, x0);
        V y = hn::MulAdd(fi, sy, y0);
        if constexpr (kClamp) {
            x = ClampCoord(d, x);
            y = ClampCoord(d, y);
        }
        V amplitude, turns;
        body(d, x, y, amplitude, turns);
        V re, im;
        SinCosTurns(d, amplitude, turns, im, re);
#if HWY_TARGET == HWY_SCALAR
        hn::StoreInterleaved2(hn::Add(re, hn::LoadU(d, ptr)), hn::Add(im, hn::LoadU(d, ptr + 1)), d, ptr);
#else
        hn::StoreU(hn::Add(hn::LoadU(d, ptr), hn::InterleaveLower(d, re, im)), d, ptr);
        hn::StoreU(hn::Add(hn::LoadU(d, ptr + lanes), hn::InterleaveUpper(d, re, im)), d, ptr + lanes);
#endif
    };

    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        run(p + 2 * i);
        fi = hn::Add(fi, stepIndex);
    }
    if (i < n) {
        HWY_ALIGN float tail[2 * hn::MaxLanes(D())] = {};
        const std::size_t rest = n - i;
        std::memcpy(tail, p + 2 * i, rest * sizeof(Phasor));
        run(tail);
        std::memcpy(p + 2 * i, tail, rest * sizeof(Phasor));
    }
}

template <class Body>
HWY_INLINE void ForEachVector(Phasor* out, std::size_t n, const SampleStrip& s, const Body& body)
{
    if (StripInRange(n, s))
        ForEachVectorT<false>(out, n, s, body);
    else
        ForEachVectorT<true>(out, n, s, body);
}

void AddPointWaveImpl(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src)
{
    const PhaseTurns phase(src.waveNumber, src.phaseShift);
    const float amplitude = KernelAmplitude(src.amplitude);
    const float wavelength = src.wavelength;
    const float sqrtWavelength = std::sqrt(std::max(wavelength, 0.0f));
    if (src.damped) {
        ForEachVector(out, n, strip, [&](D d, V x, V y, V& amp, V& turns) ONDARIUM_INLINE_LAMBDA {
            const V r = Length(x, y);
            amp = hn::Mul(hn::Set(d, amplitude), Damping(d, r, wavelength, sqrtWavelength));
            turns = phase.Of(d, r);
        });
    } else {
        ForEachVector(out, n, strip, [&](D d, V x, V y, V& amp, V& turns) ONDARIUM_INLINE_LAMBDA {
            amp = hn::Set(d, amplitude);
            turns = phase.Of(d, Length(x, y));
        });
    }
}

void AddLineWaveImpl(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src)
{
    const PhaseTurns phase(src.waveNumber, src.phaseShift);
    const float amplitude = KernelAmplitude(src.amplitude);
    const float nx = src.normalX, ny = src.normalY;
    ForEachVector(out, n, strip, [&](D d, V x, V y, V& amp, V& turns) ONDARIUM_INLINE_LAMBDA {
        amp = hn::Set(d, amplitude);
        turns = phase.Of(d, hn::Abs(hn::MulAdd(x, hn::Set(d, nx), hn::Mul(y, hn::Set(d, ny)))));
    });
}

void AddSegmentWaveImpl(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src)
{
    const int m = src.interpolation;
    if (m < 1)
        return;
    const PhaseTurns phase(src.waveNumber, src.phaseShift);
    const float amplitude = KernelAmplitude(src.amplitude);
    const float wavelength = src.wavelength;
    const float sqrtWavelength = std::sqrt(std::max(wavelength, 0.0f));
    const float invWavelength = std::isfinite(src.inverseWavelength) ? src.inverseWavelength : 0.0f;
    // A longer segment has no meaning on a float scene; the clamp keeps
    // p·D and the squares of the interpolation offsets finite.
    const float dx = std::clamp(src.dx, -kCoordLimit, kCoordLimit);
    const float dy = std::clamp(src.dy, -kCoordLimit, kCoordLimit);
    const float weight = m == 1 ? 1.0f : 1.0f / static_cast<float>(m);
    // A single interpolation point sits at the midpoint; otherwise the points
    // run from P1 to P2, each placed from its index.
    const float firstX = m == 1 ? dx * 0.5f : 0.0f;
    const float firstY = m == 1 ? dy * 0.5f : 0.0f;
    const float stepX = m == 1 ? 0.0f : dx / static_cast<float>(m - 1);
    const float stepY = m == 1 ? 0.0f : dy / static_cast<float>(m - 1);
    // u/2 per unit of L·|sin θ|, in radians and in turns.
    const float halfUPerLength = 0.5f * invWavelength;
    const float halfUTurnsPerLength = static_cast<float>(0.5 * invWavelength / (2.0 * M_PI));
    const bool damped = src.damped;

    auto body = [&](D d, V x, V y, V& amp, V& turns, auto dampedTag) ONDARIUM_INLINE_LAMBDA {
        const V vdx = hn::Set(d, dx), vdy = hn::Set(d, dy);
        const V zero = hn::Zero(d);
        const V one = hn::Set(d, 1.0f);
        // At the interpolation point itself the direction is taken as the x
        // axis (where atan2(0, 0) points), which gives L·|sin θ| = |dx|.
        const V atPoint = hn::Set(d, std::fabs(dx));
        V directivity = zero;
        for (int j = 0; j < m; ++j) {
            const float fj = static_cast<float>(j);
            const V px = hn::Sub(x, hn::Set(d, firstX + fj * stepX));
            const V py = hn::Sub(y, hn::Set(d, firstY + fj * stepY));
            const V r = Length(px, py);
            // With α the normal's angle, sin(atan2(py, px) - α) is the sample
            // direction's component along the segment, -(p·D)/(|p|·L); so
            // L·|sin θ| = |p·D| / |p| needs neither atan2 nor a sine.
            const V along = hn::Abs(hn::MulAdd(px, vdx, hn::Mul(py, vdy)));
            const auto atZero = hn::Eq(r, zero);
            const V lsin = hn::IfThenElse(atZero, atPoint, hn::Div(along, hn::IfThenElse(atZero, one, r)));
            V s, c;
            SinCosTurns(d, one, hn::Mul(lsin, hn::Set(d, halfUTurnsPerLength)), s, c);
            const V half = hn::Mul(lsin, hn::Set(d, halfUPerLength));
            // Below 1e-6 the factor is 1 in single precision; the explicit
            // test also keeps 0/0 out.
            const auto tiny = hn::Lt(half, hn::Set(d, 1e-6f));
            V term = hn::IfThenElse(tiny, one, hn::Div(s, hn::IfThenElse(tiny, one, half)));
            if constexpr (decltype(dampedTag)::value)
                term = hn::Mul(term, Damping(d, r, wavelength, sqrtWavelength));
            directivity = hn::Add(directivity, term);
        }
        amp = hn::Mul(hn::Set(d, amplitude * weight), directivity);
        // The phase is that of a point source at the midpoint.
        turns = phase.Of(d, Length(hn::Sub(x, hn::Set(d, dx * 0.5f)), hn::Sub(y, hn::Set(d, dy * 0.5f))));
    };
    if (damped) {
        ForEachVector(out, n, strip, [&](D d, V x, V y, V& amp, V& turns) ONDARIUM_INLINE_LAMBDA {
            body(d, x, y, amp, turns, std::true_type());
        });
    } else {
        ForEachVector(out, n, strip, [&](D d, V x, V y, V& amp, V& turns) ONDARIUM_INLINE_LAMBDA {
            body(d, x, y, amp, turns, std::false_type());
        });
    }
}

const char* TargetNameImpl() { return hwy::TargetName(HWY_TARGET); }

} // namespace HWY_NAMESPACE
} // namespace ond
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace ond {

HWY_EXPORT(AddPointWaveImpl);
HWY_EXPORT(AddLineWaveImpl);
HWY_EXPORT(AddSegmentWaveImpl);
HWY_EXPORT(TargetNameImpl);

namespace {

// The kernels count sample indices in float, exact up to 2^24; longer strips
// (far beyond any window) go in pieces.
constexpr std::size_t kMaxPiece = std::size_t{1} << 22;

template <class Fn>
void InPieces(Phasor* out, std::size_t n, const SampleStrip& strip, const Fn& fn)
{
    for (std::size_t start = 0; start < n; start += kMaxPiece) {
        const SampleStrip piece{static_cast<float>(strip.x0 + static_cast<double>(start) * strip.sx),
                                static_cast<float>(strip.y0 + static_cast<double>(start) * strip.sy), strip.sx,
                                strip.sy};
        fn(out + start, std::min(kMaxPiece, n - start), piece);
    }
}

} // namespace

void FieldKernels::AddPointWave(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src)
{
    InPieces(out, n, strip, [&](Phasor* o, std::size_t m, const SampleStrip& s) {
        HWY_DYNAMIC_DISPATCH(AddPointWaveImpl)(o, m, s, src);
    });
}

void FieldKernels::AddLineWave(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src)
{
    InPieces(out, n, strip, [&](Phasor* o, std::size_t m, const SampleStrip& s) {
        HWY_DYNAMIC_DISPATCH(AddLineWaveImpl)(o, m, s, src);
    });
}

void FieldKernels::AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src)
{
    InPieces(out, n, strip, [&](Phasor* o, std::size_t m, const SampleStrip& s) {
        HWY_DYNAMIC_DISPATCH(AddSegmentWaveImpl)(o, m, s, src);
    });
}

const char* FieldKernels::TargetName() { return HWY_DYNAMIC_DISPATCH(TargetNameImpl)(); }

} // namespace ond
#endif
