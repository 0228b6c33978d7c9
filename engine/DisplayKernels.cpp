/*
 * Scalar reference kernels. They turn display samples (phase index, magnitude) into grey ramp
 * pixels for four modes at 32 and 16 bits, compute the sine-table offset of the animation time,
 * and turn phasors into display samples under a running normalisation. PolarSample and
 * UpdatePolarScale hold the per-sample rules, and every polar path here uses them. Magnitudes are
 * made finite and clamped to the channel, and indices are clamped to 0..1023, before any integer
 * conversion.
 */
#include "engine/DisplayKernels.h"

#include <cmath>

namespace ond {

namespace {

float FiniteOrZero(float m) { return std::isfinite(m) ? m : 0.0f; }

std::int32_t ClampIndex(std::int32_t i) { return i < 0 ? 0 : (i > 1023 ? 1023 : i); }

// Rounds to nearest, ties to even (the default rounding mode), after clamping
// to the channel so the conversion is always defined.
std::int32_t RoundInto(float x, float lo, float hi)
{
    // FiniteOrZero runs first, so x is never NaN here. A product that overflows to infinity is
    // clamped to hi.
    x = x < lo ? lo : (x > hi ? hi : x);
    return static_cast<std::int32_t>(std::lrint(x));
}

float IntensityValue(float m, float invRange, float range)
{
    // Example at 32 bits: m = 64 gives t = 0.5, so 0.25 · 128 · 2 = 64.
    const float t = m * invRange;
    return t * t * range * 2.0f;
}

} // namespace

// Example: time = 1 gives product 162.97, turns 162 and offset 862. Time = −1 gives turns −162 and
// offset 162.
int StateTimeOffset(float time)
{
    if (!std::isfinite(time))
        return 0;
    // The product is formed in double: in float, time = π/2 would round up to
    // exactly 256 instead of truncating to 255.
    double product = 1024.0 * static_cast<double>(time) * static_cast<double>(kTurnsPerRadian);
    // Times outside (−2π, 2π) never come from the document; wrap them anyway
    // so the offset stays a valid table index.
    product = std::fmod(product, 1024.0);
    const int turns = static_cast<int>(product); // truncates toward zero
    // After fmod, turns lies in −1023..1023, so 1024 − turns is positive before the modulo.
    int o = (1024 - turns) % 1024;
    if (o < 0)
        o += 1024;
    return o;
}

void ConvertSamples32Scalar(unsigned mode, const DisplaySample* in, std::uint32_t* out, std::size_t n,
                            int offset, const float* sine, std::uint32_t opaque)
{
    // Multiplying v by 0x010100 copies it into the red and green bytes, while blue stays at 0xFF.
    const std::uint32_t blue = 0x0000FFu + opaque;
    switch (mode) {
    case DisplayState:
        for (std::size_t k = 0; k < n; ++k) {
            const float m = FiniteOrZero(in[k].magnitude);
            // offset ≤ 1023 plus a clamped index ≤ 1023 reads at most entry 2046 of the 4096-entry
            // table. Example: m = 127 and sine 0.5 give 63.5, which rounds to 64 and yields
            // channel value 192.
            const std::int32_t v = RoundInto(m * sine[offset + ClampIndex(in[k].phaseIndex)], -127.0f, 127.0f);
            out[k] = static_cast<std::uint32_t>(v + 128) * 0x010100u + blue;
        }
        break;
    case DisplayAmplitude:
        for (std::size_t k = 0; k < n; ++k) {
            const std::int32_t v = RoundInto(FiniteOrZero(in[k].magnitude) * 2.0f, 0.0f, 255.0f);
            out[k] = static_cast<std::uint32_t>(v) * 0x010100u + blue;
        }
        break;
    case DisplayIntensity:
        for (std::size_t k = 0; k < n; ++k) {
            const float i = IntensityValue(FiniteOrZero(in[k].magnitude), 0.0078125f, 128.0f);
            const std::int32_t v = RoundInto(i, 0.0f, 255.0f);
            out[k] = static_cast<std::uint32_t>(v) * 0x010100u + blue;
        }
        break;
    case DisplayPhase:
        for (std::size_t k = 0; k < n; ++k) {
            // Clamped indices 0..1023 map to 0..255.
            const std::int32_t v = ClampIndex(in[k].phaseIndex) / 4;
            out[k] = static_cast<std::uint32_t>(v) * 0x010100u + blue;
        }
        break;
    default:
        break;
    }
}

void ConvertSamples16Scalar(unsigned mode, const DisplaySample* in, std::uint16_t* out, std::size_t n,
                            int offset, const float* sine)
{
    switch (mode) {
    case DisplayState:
        for (std::size_t k = 0; k < n; ++k) {
            const float m = FiniteOrZero(in[k].magnitude);
            const std::int32_t v = RoundInto(m * sine[offset + ClampIndex(in[k].phaseIndex)], -15.0f, 15.0f);
            // 0x0840 places v at bit 11 and at bit 6. 0x001F fills the low five bits, and the +16
            // maps −15..15 onto 1..31.
            out[k] = static_cast<std::uint16_t>((v + 16) * 0x0840 + 0x001F);
        }
        break;
    case DisplayAmplitude:
        for (std::size_t k = 0; k < n; ++k) {
            const std::int32_t v = RoundInto(FiniteOrZero(in[k].magnitude) * 2.0f, 0.0f, 31.0f);
            // 0x003F also sets bit 5, above the low five bits.
            out[k] = static_cast<std::uint16_t>(v * 0x0840 + 0x003F);
        }
        break;
    case DisplayIntensity:
        for (std::size_t k = 0; k < n; ++k) {
            const float i = IntensityValue(FiniteOrZero(in[k].magnitude), 0.0625f, 16.0f);
            const std::int32_t v = RoundInto(i, 0.0f, 31.0f);
            out[k] = static_cast<std::uint16_t>(v * 0x0840 + 0x003F);
        }
        break;
    case DisplayPhase:
        for (std::size_t k = 0; k < n; ++k) {
            // Clamped indices 0..1023 map to 0..31.
            const std::int32_t v = ClampIndex(in[k].phaseIndex) >> 5;
            out[k] = static_cast<std::uint16_t>(v * 0x0840 + 0x003F);
        }
        break;
    default:
        break;
    }
}

DisplaySample PolarSample(Phasor z, float colourScale, float s)
{
    if (!std::isfinite(z.re) || !std::isfinite(z.im))
        return {0, 0.0f};
    const double re = z.re;
    const double im = z.im;
    // Products of floats are exact in double, so re² + im² has one rounding.
    const double modulus = std::sqrt(re * re + im * im);
    const double m = modulus * static_cast<double>(colourScale) * static_cast<double>(s);
    // atan2 lies in (−π, π], so turns lies in (−512, 512). Example: z = (0, 1) gives 255.99, which
    // becomes 255. z = (0, −1) gives −255 and then 769.
    const double turns = std::atan2(im, re) * static_cast<double>(kPhaseIndexPerRadian);
    const std::int32_t index = (static_cast<std::int32_t>(turns) + 1024) % 1024;
    return {index, static_cast<float>(m)};
}

bool UpdatePolarScale(Phasor z, float colourScale, float& s)
{
    if (!std::isfinite(z.re) || !std::isfinite(z.im))
        return false;
    const double re = z.re;
    const double im = z.im;
    const double modulus = std::sqrt(re * re + im * im);
    const double scale = colourScale;
    // With a positive colourScale, the test is modulus · s > 1. Example: from 1e20, modulus 0.5
    // sets s = 2, and a later 0.4 gives 0.8, which leaves s unchanged. Magnitudes under the final
    // s then stay within colourScale.
    if (modulus * scale * static_cast<double>(s) > scale) {
        s = static_cast<float>(1.0 / modulus);
        return true;
    }
    return false;
}

float FindPolarScaleScalar(const Phasor* z, std::size_t n, float colourScale, std::ptrdiff_t* last)
{
    float s = kInitialPolarScale;
    std::ptrdiff_t lastChange = -1;
    for (std::size_t k = 0; k < n; ++k)
        if (UpdatePolarScale(z[k], colourScale, s))
            lastChange = static_cast<std::ptrdiff_t>(k);
    if (last)
        *last = lastChange;
    return s;
}

void ConvertToPolarScalar(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale, float s)
{
    for (std::size_t k = 0; k < n; ++k)
        out[k] = PolarSample(z[k], colourScale, s);
}

void PolarTwoPassReference(const Phasor* z, DisplaySample* out, std::size_t n, float colourScale)
{
    float s = kInitialPolarScale;
    std::ptrdiff_t last = -1;
    // Samples before the last change were converted with a larger, older s. Samples after it
    // already used the final s.
    for (std::size_t k = 0; k < n; ++k) {
        out[k] = PolarSample(z[k], colourScale, s);
        if (UpdatePolarScale(z[k], colourScale, s))
            last = static_cast<std::ptrdiff_t>(k);
    }
    // When last is −1, nothing is converted again.
    for (std::ptrdiff_t k = 0; k <= last; ++k)
        out[k] = PolarSample(z[k], colourScale, s);
}

} // namespace ond
