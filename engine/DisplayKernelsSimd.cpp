// Vectorised display kernels, compiled once per SIMD target and dispatched at
// run time. Each loop handles whole vectors and leaves the tail to the scalar
// reference, which computes the same values.

#include "engine/DisplayKernels.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/DisplayKernelsSimd.cpp"
#include "hwy/foreach_target.h" // IWYU pragma: keep
#include "hwy/highway.h"
#include "hwy/contrib/math/math-inl.h"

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
float FindPolarScaleSimd(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last)
{
    return FindPolarScaleScalar(z, n, colourScale, last);
}
void ConvertToPolarSimd(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    ConvertToPolarScalar(z, out, n, colourScale, s);
}
#else

using DD = hn::Repartition<double, DF>;
using VD = hn::Vec<DD>;
using DH = hn::Half<DF>;

// atan2 with the C library's conventions for signed zeros, built on the
// first-octant arctangent: the ratio of the smaller to the larger magnitude
// stays in [0, 1], where the polynomial is most accurate.
HWY_INLINE VD Atan2(VD y, VD x)
{
    const DD dd;
    const hn::RebindToSigned<DD> di64;
    const VD ax = hn::Abs(x);
    const VD ay = hn::Abs(y);
    const auto swap = hn::Gt(ay, ax);
    const VD num = hn::IfThenElse(swap, ax, ay);
    const VD den = hn::IfThenElse(swap, ay, ax);
    const VD ratio = hn::IfThenZeroElse(hn::Eq(den, hn::Zero(dd)), hn::Div(num, den));
    VD a = hn::Atan(dd, ratio);
    a = hn::IfThenElse(swap, hn::Sub(hn::Set(dd, 1.5707963267948966), a), a);
    // The sign bit, not a comparison, so that −0 counts as negative.
    const auto xNegative =
        hn::RebindMask(dd, hn::Ne(hn::BitCast(di64, hn::And(x, hn::SignBit(dd))), hn::Zero(di64)));
    a = hn::IfThenElse(xNegative, hn::Sub(hn::Set(dd, 3.141592653589793), a), a);
    return hn::CopySignToAbs(a, y);
}

HWY_INLINE VD Modulus(VD re, VD im) { return hn::Sqrt(hn::Add(hn::Mul(re, re), hn::Mul(im, im))); }

float FindPolarScaleSimd(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last)
{
    const DF df;
    const DD dd;
    const DH dh;
    const std::size_t lanes = hn::Lanes(df);
    // A cast, not &z->re: an empty buffer comes as a null pointer.
    const float* src = reinterpret_cast<const float*>(z);
    const VD scale = hn::Set(dd, static_cast<double>(colourScale));
    float s = kInitialPolarScale;
    std::ptrdiff_t lastChange = -1;
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VF re, im;
        hn::LoadInterleaved2(df, src + 2 * k, re, im);
        // s is constant until a sample exceeds the scale, so a vector in which
        // no sample does needs no sequential look (the common case).
        const VD sv = hn::Set(dd, static_cast<double>(s));
        const VD mLo = hn::Mul(hn::Mul(Modulus(hn::PromoteTo(dd, hn::LowerHalf(dh, re)),
                                               hn::PromoteTo(dd, hn::LowerHalf(dh, im))),
                                       scale),
                               sv);
        const VD mHi = hn::Mul(hn::Mul(Modulus(hn::PromoteTo(dd, hn::UpperHalf(dh, re)),
                                               hn::PromoteTo(dd, hn::UpperHalf(dh, im))),
                                       scale),
                               sv);
        // Non-finite samples (inf, or NaN compared false) are sorted out by
        // the scalar step, which ignores them.
        const auto over = hn::Or(hn::Not(hn::Le(mLo, scale)), hn::Not(hn::Le(mHi, scale)));
        if (!hn::AllFalse(dd, over)) {
            for (std::size_t j = k; j < k + lanes; ++j)
                if (UpdatePolarScale(z[j], colourScale, s))
                    lastChange = static_cast<std::ptrdiff_t>(j);
        }
    }
    for (; k < n; ++k)
        if (UpdatePolarScale(z[k], colourScale, s))
            lastChange = static_cast<std::ptrdiff_t>(k);
    if (last)
        *last = lastChange;
    return s;
}

void ConvertToPolarSimd(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    const DF df;
    const DI di;
    const DD dd;
    const DH dh;
    const hn::Rebind<std::int32_t, DD> di32h;
    const hn::Rebind<float, DD> dfh;
    const std::size_t lanes = hn::Lanes(df);
    // A cast, not &z->re: an empty buffer comes as a null pointer.
    const float* src = reinterpret_cast<const float*>(z);
    std::int32_t* dst = reinterpret_cast<std::int32_t*>(out);
    const VD scale = hn::Set(dd, static_cast<double>(colourScale));
    const VD sv = hn::Set(dd, static_cast<double>(s));
    const VD perRadian = hn::Set(dd, static_cast<double>(kPhaseIndexPerRadian));
    std::size_t k = 0;
    for (; k + lanes <= n; k += lanes) {
        VF re, im;
        hn::LoadInterleaved2(df, src + 2 * k, re, im);
        const auto finite = hn::And(hn::IsFinite(re), hn::IsFinite(im));
        re = hn::IfThenElseZero(finite, re);
        im = hn::IfThenElseZero(finite, im);

        const VD reLo = hn::PromoteTo(dd, hn::LowerHalf(dh, re));
        const VD imLo = hn::PromoteTo(dd, hn::LowerHalf(dh, im));
        const VD reHi = hn::PromoteTo(dd, hn::UpperHalf(dh, re));
        const VD imHi = hn::PromoteTo(dd, hn::UpperHalf(dh, im));

        const auto magLo = hn::DemoteTo(dfh, hn::Mul(hn::Mul(Modulus(reLo, imLo), scale), sv));
        const auto magHi = hn::DemoteTo(dfh, hn::Mul(hn::Mul(Modulus(reHi, imHi), scale), sv));
        const VF magnitude = hn::Combine(df, magHi, magLo);

        // |turns| < 512, so the truncating conversion is always defined.
        const auto idxLo = hn::DemoteTo(di32h, hn::Mul(Atan2(imLo, reLo), perRadian));
        const auto idxHi = hn::DemoteTo(di32h, hn::Mul(Atan2(imHi, reHi), perRadian));
        const VI turns = hn::Combine(di, idxHi, idxLo);
        const VI index = hn::And(hn::Add(turns, hn::Set(di, 1024)), hn::Set(di, 1023));

        hn::StoreInterleaved2(index, hn::BitCast(di, magnitude), di, dst + 2 * k);
    }
    ConvertToPolarScalar(z + k, out + k, n - k, colourScale, s);
}
#endif

} // namespace HWY_NAMESPACE
} // namespace ond
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace ond {

HWY_EXPORT(ConvertSamples32Simd);
HWY_EXPORT(ConvertSamples16Simd);
HWY_EXPORT(FindPolarScaleSimd);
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
    return HWY_DYNAMIC_DISPATCH(FindPolarScaleSimd)(z, n, colourScale, last);
}

void ConvertToPolar(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    HWY_DYNAMIC_DISPATCH(ConvertToPolarSimd)(z, out, n, colourScale, s);
}

} // namespace ond
#endif
