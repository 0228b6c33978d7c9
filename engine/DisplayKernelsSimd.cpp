// Vectorised display kernels, compiled once per SIMD target and dispatched at
// run time. Each loop handles whole vectors and leaves the tail to the scalar
// reference, which computes the same values.

#include "engine/DisplayKernels.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/DisplayKernelsSimd.cpp"
#include "hwy/foreach_target.h" // IWYU pragma: keep
#include "hwy/highway.h"
#include "hwy/contrib/math/math-inl.h"

#include <algorithm>
#include <cmath>

HWY_BEFORE_NAMESPACE();
namespace ond {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using DI = hn::ScalableTag<std::int32_t>;
using DF = hn::RebindToFloat<DI>;
using VI = hn::Vec<DI>;
using VF = hn::Vec<DF>;

// Loads N display samples as (phase index, magnitude); a non-finite magnitude
// becomes 0 and the index is clamped to 0..1023.
HWY_INLINE void LoadSamples(const DisplaySample* in, VI& index, VF& magnitude)
{
    const DI di;
    const DF df;
    VI bits;
    hn::LoadInterleaved2(di, reinterpret_cast<const std::int32_t*>(in), index, bits);
    index = hn::Min(hn::Max(index, hn::Zero(di)), hn::Set(di, 1023));
    const VF m = hn::BitCast(df, bits);
    magnitude = hn::IfThenElseZero(hn::IsFinite(m), m);
}

HWY_INLINE VI RoundInto(VF x, float lo, float hi)
{
    const DF df;
    return hn::NearestInt(hn::Min(hn::Max(x, hn::Set(df, lo)), hn::Set(df, hi)));
}

HWY_INLINE VF Intensity(VF m, float invRange, float range)
{
    const DF df;
    const VF t = hn::Mul(m, hn::Set(df, invRange));
    return hn::Mul(hn::Mul(hn::Mul(t, t), hn::Set(df, range)), hn::Set(df, 2.0f));
}

// The ramp value v of one mode for a vector of samples.
template <unsigned kMode, int kScale>
HWY_INLINE VI RampValue(VI index, VF m, const float* sineAtOffset)
{
    const DF df;
    constexpr float scale = static_cast<float>(kScale);
    if constexpr (kMode == DisplayState) {
        const VF sine = hn::GatherIndex(df, sineAtOffset, index);
        return RoundInto(hn::Mul(m, sine), -scale, scale);
    } else if constexpr (kMode == DisplayAmplitude) {
        return RoundInto(hn::Mul(m, hn::Set(df, 2.0f)), 0.0f, kScale == 127 ? 255.0f : 31.0f);
    } else if constexpr (kMode == DisplayIntensity) {
        if constexpr (kScale == 127)
            return RoundInto(Intensity(m, 0.0078125f, 128.0f), 0.0f, 255.0f);
        else
            return RoundInto(Intensity(m, 0.0625f, 16.0f), 0.0f, 31.0f);
    } else {
        if constexpr (kScale == 127)
            return hn::ShiftRight<2>(index);
        else
            return hn::ShiftRight<5>(index);
    }
}

template <unsigned kMode>
HWY_INLINE std::size_t Loop32(const DisplaySample* in, std::uint32_t* out, std::size_t n, const float* sine,
                              std::uint32_t opaque)
{
    const DI di;
    const hn::RebindToUnsigned<DI> du;
    const std::size_t lanes = hn::Lanes(di);
    const VI step = hn::Set(di, 0x010100);
    const std::uint32_t base32 = (kMode == DisplayState ? 128u * 0x010100u + 0xFFu : 0xFFu) + opaque;
    const VI base = hn::BitCast(di, hn::Set(du, base32));
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VI index;
        VF m;
        LoadSamples(in + k, index, m);
        const VI v = RampValue<kMode, 127>(index, m, sine);
        const VI pixel = hn::Add(hn::Mul(v, step), base);
        hn::StoreU(hn::BitCast(du, pixel), du, out + k);
    }
    return k;
}

template <unsigned kMode>
HWY_INLINE std::size_t Loop16(const DisplaySample* in, std::uint16_t* out, std::size_t n, const float* sine)
{
    const DI di;
    const hn::Rebind<std::uint16_t, DI> d16;
    const std::size_t lanes = hn::Lanes(di);
    const VI step = hn::Set(di, 0x0840);
    const VI base = hn::Set(di, kMode == DisplayState ? 16 * 0x0840 + 0x001F : 0x003F);
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VI index;
        VF m;
        LoadSamples(in + k, index, m);
        const VI v = RampValue<kMode, 15>(index, m, sine);
        const VI pixel = hn::Add(hn::Mul(v, step), base);
        hn::StoreU(hn::DemoteTo(d16, pixel), d16, out + k);
    }
    return k;
}

void ConvertSamples32Simd(unsigned mode, const DisplaySample* in, std::uint32_t* out, std::size_t n,
                          int offset, const float* sine, std::uint32_t opaque)
{
    const float* at = sine + offset;
    std::size_t done = 0;
    switch (mode) {
    case DisplayState: done = Loop32<DisplayState>(in, out, n, at, opaque); break;
    case DisplayAmplitude: done = Loop32<DisplayAmplitude>(in, out, n, at, opaque); break;
    case DisplayIntensity: done = Loop32<DisplayIntensity>(in, out, n, at, opaque); break;
    case DisplayPhase: done = Loop32<DisplayPhase>(in, out, n, at, opaque); break;
    default: return;
    }
    ConvertSamples32Scalar(mode, in + done, out + done, n - done, offset, sine, opaque);
}

void ConvertSamples16Simd(unsigned mode, const DisplaySample* in, std::uint16_t* out, std::size_t n,
                          int offset, const float* sine)
{
    const float* at = sine + offset;
    std::size_t done = 0;
    switch (mode) {
    case DisplayState: done = Loop16<DisplayState>(in, out, n, at); break;
    case DisplayAmplitude: done = Loop16<DisplayAmplitude>(in, out, n, at); break;
    case DisplayIntensity: done = Loop16<DisplayIntensity>(in, out, n, at); break;
    case DisplayPhase: done = Loop16<DisplayPhase>(in, out, n, at); break;
    default: return;
    }
    ConvertSamples16Scalar(mode, in + done, out + done, n - done, offset, sine);
}

// ---- polar conversion -------------------------------------------------------

#if HWY_TARGET == HWY_SCALAR
// One lane cannot be split into double halves; the reference is the kernel.
float ContinuePolarScaleSimd(const Phasor* z, std::size_t n, float colourScale, float s, std::ptrdiff_t* last)
{
    std::ptrdiff_t lastChange = -1;
    for (std::size_t k = 0; k < n; ++k)
        if (UpdatePolarScale(z[k], colourScale, s))
            lastChange = static_cast<std::ptrdiff_t>(k);
    if (last)
        *last = lastChange;
    return s;
}
#else
float ContinuePolarScaleSimd(const Phasor* z, std::size_t n, float colourScale, float s, std::ptrdiff_t* last)
{
    const DF df;
    const std::size_t lanes = hn::Lanes(df);
    // A cast, not &z->re: an empty buffer comes as a null pointer.
    const float* src = reinterpret_cast<const float*>(z);
    std::ptrdiff_t lastChange = -1;
    // s changes only where modulus · s exceeds 1. The test in float is
    // widened by a margin far beyond its rounding, so a vector it passes
    // holds no such sample (the common case); the others take the exact
    // scalar step. Non-finite samples (inf, or NaN compared false) go there
    // too, and it ignores them.
    auto limitOf = [&](float scale) {
        const double bound = 1.0 / (static_cast<double>(scale) * static_cast<double>(scale)) * (1.0 - 1e-5);
        return hn::Set(df, static_cast<float>(std::min(bound, 3e38)));
    };
    VF limit = limitOf(s);
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VF re, im;
        hn::LoadInterleaved2(df, src + 2 * k, re, im);
        const VF m2 = hn::MulAdd(re, re, hn::Mul(im, im));
        if (!hn::AllTrue(df, hn::Lt(m2, limit))) {
            for (std::size_t j = k; j < k + lanes; ++j)
                if (UpdatePolarScale(z[j], colourScale, s))
                    lastChange = static_cast<std::ptrdiff_t>(j);
            limit = limitOf(s);
        }
    }
    for (; k < n; ++k)
        if (UpdatePolarScale(z[k], colourScale, s))
            lastChange = static_cast<std::ptrdiff_t>(k);
    if (last)
        *last = lastChange;
    return s;
}
#endif

float MaxSquaredModulusSimd(const Phasor* z, std::size_t n)
{
    const DF df;
    const std::size_t lanes = hn::Lanes(df);
    const float* src = reinterpret_cast<const float*>(z);
    const VF inf = hn::Set(df, HUGE_VALF);
    VF best = hn::Zero(df);
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VF re, im;
        hn::LoadInterleaved2(df, src + 2 * k, re, im);
        const VF m2 = hn::MulAdd(re, re, hn::Mul(im, im));
        // NaN counts as infinite: the caller then looks at the samples one by one.
        best = hn::Max(best, hn::IfThenElse(hn::IsNaN(m2), inf, m2));
    }
    float result = hn::GetLane(hn::MaxOfLanes(df, best));
    for (; k < n; ++k) {
        const float m2 = z[k].re * z[k].re + z[k].im * z[k].im;
        result = std::isnan(m2) ? HUGE_VALF : std::max(result, m2);
    }
    return result;
}

// atan of x in [0, 1]; within 6e-8 rad.
HWY_INLINE VF AtanUnit(VF x)
{
    const DF df;
    const VF z = hn::Mul(x, x);
    VF p = hn::MulAdd(z, hn::Set(df, -4.0554441512e-03f), hn::Set(df, 2.1866269410e-02f));
    p = hn::MulAdd(p, z, hn::Set(df, -5.5917333812e-02f));
    p = hn::MulAdd(p, z, hn::Set(df, 9.6425838768e-02f));
    p = hn::MulAdd(p, z, hn::Set(df, -1.3908790052e-01f));
    p = hn::MulAdd(p, z, hn::Set(df, 1.9946599007e-01f));
    p = hn::MulAdd(p, z, hn::Set(df, -3.3329865336e-01f));
    p = hn::MulAdd(p, z, hn::Set(df, 9.9999934435e-01f));
    return hn::Mul(x, p);
}

// Single precision throughout: within one phase index and a relative 1e-6
// of the magnitude of the double-precision reference. The phase index is
// built from the octant's own index (the reference's value at the axes, just
// below 256 and 512) so the axes come out exactly as there. Vectors with a
// part beyond 1e38 take the reference.
void ConvertToPolarSimd(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    const DF df;
    const DI di;
    const std::size_t lanes = hn::Lanes(df);
    const float* src = reinterpret_cast<const float*>(z);
    std::int32_t* dst = reinterpret_cast<std::int32_t*>(out);
    const VF scale = hn::Set(df, static_cast<float>(static_cast<double>(colourScale) * static_cast<double>(s)));
    const VF perRadian = hn::Set(df, kPhaseIndexPerRadian);
    const VF quarter = hn::Set(df, static_cast<float>(1.5707963267948966 * static_cast<double>(kPhaseIndexPerRadian)));
    const VF half = hn::Set(df, static_cast<float>(3.141592653589793 * static_cast<double>(kPhaseIndexPerRadian)));
    const VF limit = hn::Set(df, 1e38f);
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VF re, im;
        hn::LoadInterleaved2(df, src + 2 * k, re, im);
        const auto finite = hn::And(hn::IsFinite(re), hn::IsFinite(im));
        re = hn::IfThenElseZero(finite, re);
        im = hn::IfThenElseZero(finite, im);
        const VF ax = hn::Abs(re);
        const VF ay = hn::Abs(im);
        const auto swap = hn::Gt(ay, ax);
        const VF num = hn::IfThenElse(swap, ax, ay);
        const VF den = hn::IfThenElse(swap, ay, ax);
        if (!hn::AllTrue(df, hn::Lt(den, limit))) {
            ConvertToPolarScalar(z + k, out + k, lanes, colourScale, s);
            continue;
        }
        const VF ratio = hn::IfThenZeroElse(hn::Eq(den, hn::Zero(df)), hn::Div(num, den));
        // The modulus from the larger part and the ratio: no square
        // overflows or underflows.
        const VF modulus = hn::Mul(den, hn::Sqrt(hn::MulAdd(ratio, ratio, hn::Set(df, 1.0f))));
        const VF magnitude = hn::Mul(modulus, scale);
        const VF a = hn::Mul(AtanUnit(ratio), perRadian);
        VF idx = hn::IfThenElse(swap, hn::Sub(quarter, a), a);
        // The sign bit, not a comparison, so that −0 counts as negative.
        const auto xNegative = hn::RebindMask(
            df, hn::Ne(hn::BitCast(di, hn::And(re, hn::SignBit(df))), hn::Zero(di)));
        idx = hn::IfThenElse(xNegative, hn::Sub(half, idx), idx);
        idx = hn::CopySignToAbs(idx, im);
        // |idx| < 512, so the truncating conversion is always defined.
        const VI turns = hn::ConvertTo(di, idx);
        const VI index = hn::And(hn::Add(turns, hn::Set(di, 1024)), hn::Set(di, 1023));
        hn::StoreInterleaved2(index, hn::BitCast(di, magnitude), di, dst + 2 * k);
    }
    ConvertToPolarScalar(z + k, out + k, n - k, colourScale, s);
}

} // namespace HWY_NAMESPACE
} // namespace ond
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace ond {

HWY_EXPORT(ConvertSamples32Simd);
HWY_EXPORT(ConvertSamples16Simd);
HWY_EXPORT(ContinuePolarScaleSimd);
HWY_EXPORT(MaxSquaredModulusSimd);
HWY_EXPORT(ConvertToPolarSimd);

void ConvertSamples32(unsigned mode, const DisplaySample* in, std::uint32_t* out, std::size_t n, int offset,
                      const float* sine, std::uint32_t opaque)
{
    HWY_DYNAMIC_DISPATCH(ConvertSamples32Simd)(mode, in, out, n, offset, sine, opaque);
}

void ConvertSamples16(unsigned mode, const DisplaySample* in, std::uint16_t* out, std::size_t n, int offset,
                      const float* sine)
{
    HWY_DYNAMIC_DISPATCH(ConvertSamples16Simd)(mode, in, out, n, offset, sine);
}

float FindPolarScale(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last)
{
    return HWY_DYNAMIC_DISPATCH(ContinuePolarScaleSimd)(z, n, colourScale, kInitialPolarScale, last);
}

float ContinuePolarScale(const Phasor* z, std::size_t n, float colourScale, float s, std::ptrdiff_t* last)
{
    return HWY_DYNAMIC_DISPATCH(ContinuePolarScaleSimd)(z, n, colourScale, s, last);
}

float MaxSquaredModulus(const Phasor* z, std::size_t n) { return HWY_DYNAMIC_DISPATCH(MaxSquaredModulusSimd)(z, n); }

void ConvertToPolar(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    HWY_DYNAMIC_DISPATCH(ConvertToPolarSimd)(z, out, n, colourScale, s);
}

} // namespace ond
#endif
