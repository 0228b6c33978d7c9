// Vector kernels of the field superposition, compiled once per instruction set
// (AVX-512, AVX2, SSE4 and a portable fallback) and chosen at run time.
//
// Loop order: a strip is walked a few vectors at a time; for each such chunk
// every source adds its contribution to accumulators in registers, and the
// chunk is stored once. The sources come in blocks of kBlock, for which the
// strip's start relative to each source is worked out once (in double).

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/FieldKernels.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "model/FieldKernels.h"
#include "model/WaveSources.h"

// The loops below hand their per-vector work to lambdas; they must be inlined
// or every vector pays a call and a vzeroupper.
#define ONDARIUM_INLINE_LAMBDA __attribute__((always_inline))

#ifndef ONDARIUM_FIELD_KERNELS_SPANS
#define ONDARIUM_FIELD_KERNELS_SPANS
namespace ond {

// The sources of one call, by kind.
struct SourceSpans {
    const PackedPoint* points = nullptr;
    std::size_t pointCount = 0;
    const PackedPoint* dampedPoints = nullptr;
    std::size_t dampedPointCount = 0;
    const PackedLine* lines = nullptr;
    std::size_t lineCount = 0;
    const PackedSegment* segments = nullptr;
    std::size_t segmentCount = 0;
};

} // namespace ond
#endif

HWY_BEFORE_NAMESPACE();
namespace ond {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<float>;
using V = hn::Vec<D>;

// Coordinates beyond this would overflow when squared.
constexpr float kCoordLimit = 1e18f;
// Below this many turns one reduction leaves the fraction within ±0.502, where
// the polynomials keep their accuracy; blocks that may reach further reduce a
// second time (and clamp their coordinates).
constexpr double kFastTurns = 65536.0;
// Sources per block: their strip offsets live on the stack.
constexpr std::size_t kBlock = 32;
// Vectors per chunk: enough independent work to hide the latencies, few enough
// that the accumulators and temporaries stay in registers.
// (Four vectors measured no faster than two on AVX-512.)
constexpr std::size_t kChunk = 2;

HWY_INLINE V Frac(V t) { return hn::Sub(t, hn::Round(t)); }

// q = √2·sin(πf) and p = √2·cos(πf) for |f| up to about 0.5 turns; then
// cos 2πf = 1 − q² and sin 2πf = q·p. p carries the factor 1/4 − f², so it
// vanishes exactly at ±1/2 turn and the sine stays continuous where the
// reduction wraps. Fitted on |f| ≤ 0.5: q within 1e-6, p within 1.2e-7; the
// unit cosine and sine within 3e-6 there and 6e-6 at |f| = 0.502.
HWY_INLINE void HalfTurnPolys(D d, V f, V& q, V& p)
{
    const V z = hn::Mul(f, f);
    V ps = hn::MulAdd(z, hn::Set(d, -7.8437441587e-01f), hn::Set(d, 3.5947883129e+00f));
    ps = hn::MulAdd(ps, z, hn::Set(d, -7.3074436188e+00f));
    ps = hn::MulAdd(ps, z, hn::Set(d, 4.4428677559e+00f));
    q = hn::Mul(f, ps);
    V pc = hn::MulAdd(z, hn::Set(d, -3.1016060710e-01f), hn::Set(d, 1.8057850599e+00f));
    pc = hn::MulAdd(pc, z, hn::Set(d, -5.2879829407e+00f));
    pc = hn::MulAdd(pc, z, hn::Set(d, 5.6568541527e+00f));
    p = hn::Mul(hn::Sub(hn::Set(d, 0.25f), z), pc);
}

// sin 2πt for any t.
HWY_INLINE V SinTurns(D d, V t)
{
    V q, p;
    HalfTurnPolys(d, Frac(t), q, p);
    return hn::Mul(q, p);
}

// Adds g·(ac + i·as)·e^(2πi·f) to (re, im); without kScaled, g is 1.
template <bool kScaled>
HWY_INLINE void AddRotated(D d, V f, V g, V ac, V as, V& re, V& im)
{
    V q, p;
    HalfTurnPolys(d, f, q, p);
    V c, s;
    if constexpr (kScaled) {
        const V gq = hn::Mul(g, q);
        c = hn::NegMulAdd(gq, q, g);
        s = hn::Mul(gq, p);
    } else {
        (void)g;
        c = hn::NegMulAdd(q, q, hn::Set(d, 1.0f));
        s = hn::Mul(q, p);
    }
    re = hn::MulAdd(ac, c, re);
    re = hn::NegMulAdd(as, s, re);
    im = hn::MulAdd(as, c, im);
    im = hn::MulAdd(ac, s, im);
}

// The phase of a wave that has travelled the distance r, in turns, with the
// whole turns dropped: r·(perUnitHi + perUnitLo) − round(r·perUnitHi). With a
// fused multiply-add the product minus its rounded value has one rounding, so
// distances of many wavelengths lose no phase accuracy.
template <bool kSafe>
HWY_INLINE V TurnsOf(D d, V r, const WavePhase& ph)
{
    const V hi = hn::Set(d, ph.perUnitHi);
    const V t = hn::Mul(r, hi);
    const V whole = hn::Round(t);
#if HWY_NATIVE_FMA
    V f = hn::MulSub(r, hi, whole);
    f = hn::MulAdd(r, hn::Set(d, ph.perUnitLo), f);
#else
    // Without a fused multiply-add the rounding error of r·hi comes from
    // splitting both factors into halves whose products are exact.
    const V split = hn::Set(d, 4097.0f);
    const V rc = hn::Mul(r, split);
    const V rHi = hn::Sub(rc, hn::Sub(rc, r));
    const V rLo = hn::Sub(r, rHi);
    const V hHi = hn::Set(d, ph.perUnitHiHigh), hLo = hn::Set(d, ph.perUnitHi - ph.perUnitHiHigh);
    const V productError =
        hn::Add(hn::Add(hn::Add(hn::Sub(hn::Mul(rHi, hHi), t), hn::Mul(rHi, hLo)), hn::Mul(rLo, hHi)),
                hn::Mul(rLo, hLo));
    V f = hn::Add(hn::Sub(t, whole), hn::MulAdd(r, hn::Set(d, ph.perUnitLo), productError));
#endif
    if constexpr (kSafe)
        f = Frac(f);
    return f;
}

HWY_INLINE V ClampCoord(D d, V v)
{
    return hn::Min(hn::Max(v, hn::Set(d, -kCoordLimit)), hn::Set(d, kCoordLimit));
}

// The scalar clamp, NaN to the lower limit as the vector one does.
inline float ClampCoord(double v)
{
    if (!(v > -kCoordLimit))
        return -kCoordLimit;
    return v > kCoordLimit ? kCoordLimit : static_cast<float>(v);
}

HWY_INLINE V Length(V x, V y) { return hn::Sqrt(hn::MulAdd(x, x, hn::Mul(y, y))); }

// Damping factor: 1 inside one wavelength, sqrt(wavelength / r) beyond.
// sqrt(wavelength)·r^-1/2 from the reciprocal square root estimate and one
// Newton step (relative error about 1e-7) keeps the division and the second
// square root out of the loop.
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
    return hn::IfThenElse(hn::Lt(r, lam), hn::Set(d, 1.0f), g);
}

// The vectors of one chunk as separate values (not an array), so that they
// stay in registers: sample indices and the sums.
struct Chunk {
    V fi0, fi1;
    V re0, im0, re1, im1;
};

// f(fi, re, im) for each of the chunk's K vectors.
template <std::size_t K, class F>
HWY_INLINE void EachVector(Chunk& c, const F& f)
{
    static_assert(K == 1 || K == 2);
    f(c.fi0, c.re0, c.im0);
    if constexpr (K == 2)
        f(c.fi1, c.re1, c.im1);
}

// Walks the strip chunk by chunk. body(kTag, chunk) adds the block's
// contributions for the chunk's kTag::value vectors (EachVector) to their
// sums (which start at zero); the chunk is then stored once, added to `base`
// when there is one.
//
// The phasors are interleaved (re, im) in memory. Instead of splitting them
// into real and imaginary vectors and merging them again, the samples are
// assigned to lanes in the order in which the per-128-bit-block
// InterleaveLower/InterleaveUpper of (re, im) lays them out: lane 4k+j holds
// sample 2k+j for j < 2 and sample N/2 + 2k + j-2 otherwise.
//
// The last partial vector works on a copy on the stack, so the kernels never
// touch memory past the strip and allocate nothing.
template <class Body>
HWY_INLINE void ForEachChunk(Phasor* out, const Phasor* base, std::size_t n, const Body& body)
{
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    float* p = reinterpret_cast<float*>(out);
    const float* b = reinterpret_cast<const float*>(base);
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

    auto store = [&](float* dst, const float* src, V re, V im) ONDARIUM_INLINE_LAMBDA {
#if HWY_TARGET == HWY_SCALAR
        if (src) {
            re = hn::Add(re, hn::LoadU(d, src));
            im = hn::Add(im, hn::LoadU(d, src + 1));
        }
        hn::StoreInterleaved2(re, im, d, dst);
#else
        V lo = hn::InterleaveLower(d, re, im);
        V hi = hn::InterleaveUpper(d, re, im);
        if (src) {
            lo = hn::Add(lo, hn::LoadU(d, src));
            hi = hn::Add(hi, hn::LoadU(d, src + lanes));
        }
        hn::StoreU(lo, d, dst);
        hn::StoreU(hi, d, dst + lanes);
#endif
    };
    // Indices are exact in float: the strips are shorter than 2^24.
    auto run = [&](auto kTag, std::size_t i, float* dst, const float* src) ONDARIUM_INLINE_LAMBDA {
        constexpr std::size_t K = decltype(kTag)::value;
        Chunk c;
        c.fi0 = hn::Add(laneOrder, hn::Set(d, static_cast<float>(i)));
        c.fi1 = hn::Add(c.fi0, hn::Set(d, static_cast<float>(lanes)));
        c.re0 = c.im0 = c.re1 = c.im1 = hn::Zero(d);
        body(kTag, c);
        store(dst, src, c.re0, c.im0);
        if constexpr (K == 2)
            store(dst + 2 * lanes, src ? src + 2 * lanes : nullptr, c.re1, c.im1);
    };

    std::size_t i = 0;
    for (; i + kChunk * lanes <= n; i += kChunk * lanes)
        run(std::integral_constant<std::size_t, kChunk>(), i, p + 2 * i, b ? b + 2 * i : nullptr);
    for (; i + lanes <= n; i += lanes)
        run(std::integral_constant<std::size_t, 1>(), i, p + 2 * i, b ? b + 2 * i : nullptr);
    if (i < n) {
        HWY_ALIGN float tail[2 * hn::MaxLanes(D())] = {};
        const std::size_t rest = n - i;
        if (b)
            std::memcpy(tail, b + 2 * i, rest * sizeof(Phasor));
        run(std::integral_constant<std::size_t, 1>(), i, tail, b ? tail : nullptr);
        std::memcpy(p + 2 * i, tail, rest * sizeof(Phasor));
    }
}

// Where a block's samples lie relative to its sources, and whether the block
// needs the safe path (coordinates to clamp, or phases of many turns).
struct BlockGeometry {
    HWY_ALIGN float ox[kBlock];
    HWY_ALIGN float oy[kBlock];
    HWY_ALIGN float yy[kBlock]; // oy², for rows
    bool safe = false;

    template <class Source>
    BlockGeometry(const SceneStrip& strip, std::size_t n, const Source* src, std::size_t count, double extra = 0.0)
    {
        const double last = static_cast<double>(n - 1);
        const double limit = kCoordLimit;
        double reach = 0.0, perUnit = 0.0;
        bool inRange = true;
        for (std::size_t j = 0; j < count; ++j) {
            const double x = strip.x0 - src[j].refX, y = strip.y0 - src[j].refY;
            const double xe = x + last * strip.sx, ye = y + last * strip.sy;
            inRange = inRange && std::fabs(x) < limit && std::fabs(xe) < limit && std::fabs(y) < limit &&
                      std::fabs(ye) < limit;
            reach = std::max(reach, std::max(std::fabs(x), std::fabs(xe)) + std::max(std::fabs(y), std::fabs(ye)));
            perUnit = std::max(perUnit, static_cast<double>(std::fabs(src[j].phase.perUnitHi)));
            ox[j] = ClampCoord(x);
            oy[j] = ClampCoord(y);
            yy[j] = oy[j] * oy[j];
        }
        safe = !inRange || !((reach + extra) * perUnit < kFastTurns);
    }
};

template <bool kRow, bool kSafe, bool kDamped>
void PointBlock(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip, const PackedPoint* src,
                std::size_t count, const BlockGeometry& g)
{
    const D d;
    const V sx = hn::Set(d, strip.sx), sy = hn::Set(d, strip.sy);
    ForEachChunk(out, base, n, [&](auto kTag, Chunk& chunk) ONDARIUM_INLINE_LAMBDA {
        constexpr std::size_t K = decltype(kTag)::value;
        for (std::size_t j = 0; j < count; ++j) {
            const PackedPoint& s = src[j];
            const V ac = hn::Set(d, s.phase.ampCos), as = hn::Set(d, s.phase.ampSin);
            const V ox = hn::Set(d, g.ox[j]);
            const V oy = hn::Set(d, g.oy[j]);
            const V yy = hn::Set(d, g.yy[j]);
            EachVector<K>(chunk, [&](V fi, V& re, V& im) ONDARIUM_INLINE_LAMBDA {
                V x = hn::MulAdd(fi, sx, ox);
                if constexpr (kSafe)
                    x = ClampCoord(d, x);
                V r2;
                if constexpr (kRow) {
                    (void)sy;
                    (void)oy;
                    r2 = hn::MulAdd(x, x, yy);
                } else {
                    (void)yy;
                    V y = hn::MulAdd(fi, sy, oy);
                    if constexpr (kSafe)
                        y = ClampCoord(d, y);
                    r2 = hn::MulAdd(x, x, hn::Mul(y, y));
                }
                const V r = hn::Sqrt(r2);
                const V f = TurnsOf<kSafe>(d, r, s.phase);
                if constexpr (kDamped)
                    AddRotated<true>(d, f, Damping(d, r, s.wavelength, s.sqrtWavelength), ac, as, re, im);
                else
                    AddRotated<false>(d, f, ac, ac, as, re, im);
            });
        }
    });
}

template <bool kDamped>
void PointBlocks(Phasor* out, const Phasor*& base, std::size_t n, const SceneStrip& strip, const PackedPoint* src,
                 std::size_t count)
{
    const bool row = strip.sy == 0.0f;
    for (std::size_t j0 = 0; j0 < count; j0 += kBlock) {
        const std::size_t m = std::min(kBlock, count - j0);
        const BlockGeometry g(strip, n, src + j0, m);
        if (row && !g.safe)
            PointBlock<true, false, kDamped>(out, base, n, strip, src + j0, m, g);
        else if (row)
            PointBlock<true, true, kDamped>(out, base, n, strip, src + j0, m, g);
        else if (!g.safe)
            PointBlock<false, false, kDamped>(out, base, n, strip, src + j0, m, g);
        else
            PointBlock<false, true, kDamped>(out, base, n, strip, src + j0, m, g);
        base = out;
    }
}

// A line's distance is |x·nx + y·ny|, linear in the sample index: |i·kn + c|.
template <bool kSafe>
void LineBlock(Phasor* out, const Phasor* base, std::size_t n, const PackedLine* src, std::size_t count,
               const float* kn, const float* c)
{
    const D d;
    ForEachChunk(out, base, n, [&](auto kTag, Chunk& chunk) ONDARIUM_INLINE_LAMBDA {
        constexpr std::size_t K = decltype(kTag)::value;
        for (std::size_t j = 0; j < count; ++j) {
            const PackedLine& s = src[j];
            const V ac = hn::Set(d, s.phase.ampCos), as = hn::Set(d, s.phase.ampSin);
            const V vk = hn::Set(d, kn[j]), vc = hn::Set(d, c[j]);
            EachVector<K>(chunk, [&](V fi, V& re, V& im) ONDARIUM_INLINE_LAMBDA {
                V dist = hn::Abs(hn::MulAdd(fi, vk, vc));
                if constexpr (kSafe)
                    dist = hn::Min(dist, hn::Set(d, 4.0f * kCoordLimit));
                AddRotated<false>(d, TurnsOf<kSafe>(d, dist, s.phase), ac, ac, as, re, im);
            });
        }
    });
}

void LineBlocks(Phasor* out, const Phasor*& base, std::size_t n, const SceneStrip& strip, const PackedLine* src,
                std::size_t count)
{
    const double last = static_cast<double>(n - 1);
    for (std::size_t j0 = 0; j0 < count; j0 += kBlock) {
        const std::size_t m = std::min(kBlock, count - j0);
        HWY_ALIGN float kn[kBlock], c[kBlock];
        double reach = 0.0, perUnit = 0.0;
        for (std::size_t j = 0; j < m; ++j) {
            const PackedLine& s = src[j0 + j];
            // The clamps keep i·kn + c finite for any finite strip.
            const double x = std::clamp(strip.x0 - s.refX, -1.0 * kCoordLimit, 1.0 * kCoordLimit);
            const double y = std::clamp(strip.y0 - s.refY, -1.0 * kCoordLimit, 1.0 * kCoordLimit);
            const double cj = x * s.normalX + y * s.normalY;
            const double kj = std::clamp(static_cast<double>(strip.sx) * s.normalX + static_cast<double>(strip.sy) * s.normalY,
                                         -1e30, 1e30);
            c[j] = static_cast<float>(std::isfinite(cj) ? cj : 0.0);
            kn[j] = static_cast<float>(std::isfinite(kj) ? kj : 0.0);
            reach = std::max(reach, std::fabs(cj) + last * std::fabs(kj));
            perUnit = std::max(perUnit, static_cast<double>(std::fabs(s.phase.perUnitHi)));
        }
        if (reach * perUnit < kFastTurns)
            LineBlock<false>(out, base, n, src + j0, m, kn, c);
        else
            LineBlock<true>(out, base, n, src + j0, m, kn, c);
        base = out;
    }
}

template <bool kSafe, bool kDamped>
void SegmentBlock(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip, const PackedSegment& s,
                  const BlockGeometry& g)
{
    const D d;
    const V sx = hn::Set(d, strip.sx), sy = hn::Set(d, strip.sy);
    const int m = s.interpolation;
    ForEachChunk(out, base, n, [&](auto kTag, Chunk& chunk) ONDARIUM_INLINE_LAMBDA {
        constexpr std::size_t K = decltype(kTag)::value;
        const V vdx = hn::Set(d, s.dx), vdy = hn::Set(d, s.dy);
        const V zero = hn::Zero(d);
        const V one = hn::Set(d, 1.0f);
        // At the interpolation point itself the direction is taken as the x
        // axis (where atan2(0, 0) points), which gives L·|sin θ| = |dx|.
        const V atPoint = hn::Set(d, std::fabs(s.dx));
        EachVector<K>(chunk, [&](V fi, V& re, V& im) ONDARIUM_INLINE_LAMBDA {
            V x = hn::MulAdd(fi, sx, hn::Set(d, g.ox[0]));
            V y = hn::MulAdd(fi, sy, hn::Set(d, g.oy[0]));
            if constexpr (kSafe) {
                x = ClampCoord(d, x);
                y = ClampCoord(d, y);
            }
            V directivity = zero;
            for (int j = 0; j < m; ++j) {
                const float fj = static_cast<float>(j);
                const V px = hn::Sub(x, hn::Set(d, s.firstX + fj * s.stepX));
                const V py = hn::Sub(y, hn::Set(d, s.firstY + fj * s.stepY));
                const V r = Length(px, py);
                // With α the normal's angle, sin(atan2(py, px) - α) is the sample
                // direction's component along the segment, -(p·D)/(|p|·L); so
                // L·|sin θ| = |p·D| / |p| needs neither atan2 nor a sine.
                const V along = hn::Abs(hn::MulAdd(px, vdx, hn::Mul(py, vdy)));
                const auto atZero = hn::Eq(r, zero);
                const V lsin = hn::IfThenElse(atZero, atPoint, hn::Div(along, hn::IfThenElse(atZero, one, r)));
                const V sine = SinTurns(d, hn::Mul(lsin, hn::Set(d, s.halfUTurnsPerLength)));
                const V half = hn::Mul(lsin, hn::Set(d, s.halfUPerLength));
                // Below 1e-6 the factor is 1 in single precision; the explicit
                // test also keeps 0/0 out.
                const auto tiny = hn::Lt(half, hn::Set(d, 1e-6f));
                V term = hn::IfThenElse(tiny, one, hn::Div(sine, hn::IfThenElse(tiny, one, half)));
                if constexpr (kDamped)
                    term = hn::Mul(term, Damping(d, r, s.wavelength, s.sqrtWavelength));
                directivity = hn::Add(directivity, term);
            }
            // The phase is that of a point source at the midpoint.
            const V rm = Length(hn::Sub(x, hn::Set(d, s.dx * 0.5f)), hn::Sub(y, hn::Set(d, s.dy * 0.5f)));
            AddRotated<true>(d, TurnsOf<kSafe>(d, rm, s.phase), directivity, hn::Set(d, s.phase.ampCos),
                             hn::Set(d, s.phase.ampSin), re, im);
        });
    });
}

void SegmentBlocks(Phasor* out, const Phasor*& base, std::size_t n, const SceneStrip& strip,
                   const PackedSegment* src, std::size_t count)
{
    // Each segment has many interpolation points of its own; one at a time.
    for (std::size_t j = 0; j < count; ++j) {
        const PackedSegment& s = src[j];
        const BlockGeometry g(strip, n, &s, 1, std::fabs(s.dx) + std::fabs(s.dy));
        if (s.damped)
            g.safe ? SegmentBlock<true, true>(out, base, n, strip, s, g)
                   : SegmentBlock<false, true>(out, base, n, strip, s, g);
        else
            g.safe ? SegmentBlock<true, false>(out, base, n, strip, s, g)
                   : SegmentBlock<false, false>(out, base, n, strip, s, g);
        base = out;
    }
}

void SumWavesImpl(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip, const SourceSpans& src)
{
    if (n == 0)
        return;
    const Phasor* in = base;
    PointBlocks<false>(out, in, n, strip, src.points, src.pointCount);
    PointBlocks<true>(out, in, n, strip, src.dampedPoints, src.dampedPointCount);
    LineBlocks(out, in, n, strip, src.lines, src.lineCount);
    SegmentBlocks(out, in, n, strip, src.segments, src.segmentCount);
    if (in != out) {
        // No source at all: the base alone, or silence.
        if (base)
            std::memmove(out, base, n * sizeof(Phasor));
        else
            std::memset(static_cast<void*>(out), 0, n * sizeof(Phasor));
    }
}

const char* TargetNameImpl() { return hwy::TargetName(HWY_TARGET); }

} // namespace HWY_NAMESPACE
} // namespace ond
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace ond {

HWY_EXPORT(SumWavesImpl);
HWY_EXPORT(TargetNameImpl);

namespace {

// The kernels count sample indices in float, exact up to 2^24; longer strips
// (far beyond any window) go in pieces.
constexpr std::size_t kMaxPiece = std::size_t{1} << 22;

void SumInPieces(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip, const SourceSpans& src)
{
    for (std::size_t start = 0; start < n; start += kMaxPiece) {
        const SceneStrip piece{strip.x0 + static_cast<double>(start) * strip.sx,
                               strip.y0 + static_cast<double>(start) * strip.sy, strip.sx, strip.sy};
        HWY_DYNAMIC_DISPATCH(SumWavesImpl)(out + start, base ? base + start : nullptr, std::min(kMaxPiece, n - start),
                                           piece, src);
    }
}

SceneStrip Relative(const SampleStrip& s) { return {s.x0, s.y0, s.sx, s.sy}; }

} // namespace

void FieldKernels::SumWaves(Phasor* out, const Phasor* base, std::size_t n, const SceneStrip& strip,
                            const WaveSources& sources)
{
    SourceSpans spans;
    spans.points = sources.points.data();
    spans.pointCount = sources.points.size();
    spans.dampedPoints = sources.dampedPoints.data();
    spans.dampedPointCount = sources.dampedPoints.size();
    spans.lines = sources.lines.data();
    spans.lineCount = sources.lines.size();
    spans.segments = sources.segments.data();
    spans.segmentCount = sources.segments.size();
    SumInPieces(out, base, n, strip, spans);
}

void FieldKernels::AddPointWave(Phasor* out, std::size_t n, const SampleStrip& strip, const PointSource& src)
{
    const PackedPoint packed = WaveSources::Pack({0.0f, 0.0f}, src);
    SourceSpans spans;
    (src.damped ? spans.dampedPoints : spans.points) = &packed;
    (src.damped ? spans.dampedPointCount : spans.pointCount) = 1;
    SumInPieces(out, out, n, Relative(strip), spans);
}

void FieldKernels::AddLineWave(Phasor* out, std::size_t n, const SampleStrip& strip, const LineSource& src)
{
    const PackedLine packed = WaveSources::Pack({0.0f, 0.0f}, src);
    SourceSpans spans;
    spans.lines = &packed;
    spans.lineCount = 1;
    SumInPieces(out, out, n, Relative(strip), spans);
}

void FieldKernels::AddSegmentWave(Phasor* out, std::size_t n, const SampleStrip& strip, const SegmentSource& src)
{
    if (src.interpolation < 1)
        return;
    const PackedSegment packed = WaveSources::Pack({0.0f, 0.0f}, src);
    SourceSpans spans;
    spans.segments = &packed;
    spans.segmentCount = 1;
    SumInPieces(out, out, n, Relative(strip), spans);
}

const char* FieldKernels::TargetName() { return HWY_DYNAMIC_DISPATCH(TargetNameImpl)(); }

} // namespace ond
#endif
