/*
 * Checks the display kernels that turn samples of phase index and magnitude into 32-bit and 16-bit
 * pixels, and the conversion of complex phasors into those samples. Each vector kernel runs next
 * to its scalar or double-precision reference. Tables of edge cases pin exact pixels, random
 * inputs compare the two paths, and one test repeats the comparison for every compiled SIMD
 * target. The sine table is acquired in each test and its `Data()` is handed to every pixel kernel
 * along with a time offset from `StateTimeOffset`.
 */
#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ond {
namespace {

// Used to feed non-finite magnitudes and phasors, which the kernels must show as zero instead of
// passing them on.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Odd length: whole vectors plus a tail for the scalar remainder.
constexpr std::size_t kCopies = 37;

// One pixel rule checked on both the 32-bit and the 16-bit output: `magnitude` goes into the
// 32-bit kernels and `magnitude16` into the 16-bit ones, and each result is compared with the
// matching pixel.
struct RampCase {
    unsigned mode;
    float magnitude;
    std::int32_t phaseIndex;
    float time;
    std::uint32_t pixel32; // with the same magnitude, colour scale 127
    float magnitude16;
    std::uint16_t pixel16;
};

// Several rows give `magnitude16` a different non-finite value from `magnitude`, so both kernels'
// handling of NaN and ±infinity is covered.
const RampCase kRampCases[] = {
    // Crest and trough at time 0.
    {DisplayState, 127, 256, 0.0f, 0x00FFFFFF, 15, 0xFFDF},
    {DisplayState, 127, 768, 0.0f, 0x000101FF, 15, 0x085F},
    // π/2 truncates to offset 769: phase 511 reads sin at 1280 = 1 (a crest).
    {DisplayState, 127, 511, 1.5707964f, 0x00FFFFFF, 15, 0xFFDF},
    // The undisturbed level is mid blue; the ramp value 0 elsewhere is full blue.
    {DisplayState, 0, 0, 0.0f, 0x008080FF, 0, 0x841F},
    {DisplayAmplitude, 127, 0, 0.0f, 0x00FEFEFF, 15, 0xF7BF},
    {DisplayAmplitude, 0, 0, 0.0f, 0x000000FF, 0, 0x003F},
    {DisplayIntensity, 127, 0, 0.0f, 0x00FCFCFF, 15, 0xE73F},
    {DisplayIntensity, 64, 0, 0.0f, 0x004040FF, 8, 0x423F},
    {DisplayPhase, 0, 1023, 0.0f, 0x00FFFFFF, 0, 0xFFFF},
    {DisplayPhase, 0, 0, 0.0f, 0x000000FF, 0, 0x003F},
    // Non-finite magnitudes show as 0; out-of-range phase indices are clamped.
    {DisplayState, kNaN, 256, 0.0f, 0x008080FF, kNaN, 0x841F},
    {DisplayState, kInf, 256, 0.0f, 0x008080FF, -kInf, 0x841F},
    {DisplayAmplitude, kNaN, 0, 0.0f, 0x000000FF, kInf, 0x003F},
    {DisplayIntensity, -kInf, 0, 0.0f, 0x000000FF, kNaN, 0x003F},
    {DisplayPhase, 0, 5000, 0.0f, 0x00FFFFFF, 0, 0xFFFF},
    {DisplayState, 127, -7, 0.0f, 0x008080FF, 15, 0x841F},
    // Finite values beyond the colour scale stay inside their channel.
    {DisplayAmplitude, 1e30f, 0, 0.0f, 0x00FFFFFF, 1e30f, 0xFFFF},
    {DisplayState, 1e30f, 256, 0.0f, 0x00FFFFFF, 1e30f, 0xFFDF},
};

// Parameterised over `kRampCases`; each row becomes its own named test via `RampCaseName`.
class RampTest : public ::testing::TestWithParam<RampCase> {};

// All four kernels must give the expected constant on every copy, so the vector and scalar paths
// are checked against the rule itself, not only against each other.
TEST_P(RampTest, BothPathsGiveThePixelOfTheRule)
{
    const RampCase& c = GetParam();
    const auto table = SineTable::Acquire();
    // The time is turned into a table offset first; every row except the π/2 one uses time 0,
    // which gives offset 0.
    const int o = StateTimeOffset(c.time);

    // Every copy holds the same sample, so a difference between the vector part and the scalar
    // tail shows up as a wrong pixel at some index k.
    std::vector<DisplaySample> in32(kCopies, DisplaySample{c.phaseIndex, c.magnitude});
    std::vector<DisplaySample> in16(kCopies, DisplaySample{c.phaseIndex, c.magnitude16});
    std::vector<std::uint32_t> fast32(kCopies), ref32(kCopies);
    std::vector<std::uint16_t> fast16(kCopies), ref16(kCopies);
    ConvertSamples32(c.mode, in32.data(), fast32.data(), kCopies, o, table->Data());
    ConvertSamples32Scalar(c.mode, in32.data(), ref32.data(), kCopies, o, table->Data());
    ConvertSamples16(c.mode, in16.data(), fast16.data(), kCopies, o, table->Data());
    ConvertSamples16Scalar(c.mode, in16.data(), ref16.data(), kCopies, o, table->Data());
    for (std::size_t k = 0; k < kCopies; ++k) {
        ASSERT_EQ(fast32[k], c.pixel32) << "pixel " << k;
        ASSERT_EQ(ref32[k], c.pixel32) << "pixel " << k;
        ASSERT_EQ(fast16[k], c.pixel16) << "pixel " << k;
        ASSERT_EQ(ref16[k], c.pixel16) << "pixel " << k;
    }
}

std::string RampCaseName(const ::testing::TestParamInfo<RampCase>& info)
{
    // Indexed directly by `mode`, so every row of `kRampCases` must use one of these four modes.
    static const char* const modes[] = {"State", "Amplitude", "Intensity", "Phase"};
    // The name joins the mode with the row's position, e.g. the ninth row (index 8, `DisplayPhase`
    // at phase 1023) becomes "Phase8".
    return std::string(modes[info.param.mode]) + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Pixels, RampTest, ::testing::ValuesIn(kRampCases), RampCaseName);

// The cases show the offset's direction: π/2 gives 769, −π/2 gives 255 and a full turn gives 1, so
// the offset is taken around a 1024-step circle and NaN or infinity fall back to 0.
TEST(StateTimeOffset, TruncatesTheTurnAndWraps)
{
    struct Case {
        float time;
        int offset;
    } cases[] = {
        {0.0f, 0},          {1.5707964f, 769}, {-1.5707964f, 255}, {3.1415927f, 513},
        {6.2831850f, 1},    {-6.283185f, 1023}, {kNaN, 0},          {kInf, 0},
        {100.0f, StateTimeOffset(std::fmod(100.0f, 6.2831855f))},
    };
    // The time 100 is compared against the offset of its remainder modulo one turn, so large times
    // must wrap the same way as their reduced value.
    for (const Case& c : cases)
        EXPECT_EQ(StateTimeOffset(c.time), c.offset) << c.time;
    // A sweep over about two turns either side of zero, stepping 0.013, must never leave the range
    // 0 to 1023.
    for (float t = -7.0f; t < 7.0f; t += 0.013f) {
        const int o = StateTimeOffset(t);
        ASSERT_GE(o, 0);
        ASSERT_LE(o, 1023);
    }
}

// The table has a 1024-entry period (a quarter at 256 is 1, at 768 is −1) and is at least 4096
// entries long; entry k equals entry k+3072 for each k in one period.
TEST(SineTableTest, FourPeriodsOfTheFloatStep)
{
    const auto table = SineTable::Acquire();
    EXPECT_EQ((*table)[0], 0.0f);
    EXPECT_EQ((*table)[256], 1.0f);
    EXPECT_EQ((*table)[1280], 1.0f);
    EXPECT_EQ((*table)[768], -1.0f);
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ((*table)[k], (*table)[k + 3072]);
}

// Random samples at three offsets: 0, 769 and the last offset, 1023.
TEST(DisplayKernels, VectorPathMatchesTheReferenceOnRandomSamples)
{
    const auto table = SineTable::Acquire();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> mag(0.0f, 127.0f);
    std::uniform_int_distribution<int> idx(0, 1023);
    std::vector<DisplaySample> in(10007);
    for (auto& s : in)
        s = {idx(rng), mag(rng)};
    // One NaN magnitude and one negative phase index are planted so the vector path's clamping is
    // compared with the scalar one.
    in[3].magnitude = kNaN;
    in[100].phaseIndex = -1;
    std::vector<DisplaySample> in16 = in;
    for (auto& s : in16)
        s.magnitude *= 15.0f / 127.0f;
    // The loop also passes mode 4, past the four named modes, so both paths must agree on that
    // value too.
    for (unsigned mode = 0; mode < 5; ++mode) {
        for (int o : {0, 769, 1023}) {
            // Both outputs start filled with the same value 7, so an element written by one path
            // and skipped by the other shows as a mismatch.
            std::vector<std::uint32_t> a(in.size(), 7), b(in.size(), 7);
            ConvertSamples32(mode, in.data(), a.data(), in.size(), o, table->Data());
            ConvertSamples32Scalar(mode, in.data(), b.data(), in.size(), o, table->Data());
            ASSERT_EQ(a, b) << "mode " << mode << " offset " << o;
            std::vector<std::uint16_t> c(in.size(), 7), d(in.size(), 7);
            ConvertSamples16(mode, in16.data(), c.data(), in.size(), o, table->Data());
            ConvertSamples16Scalar(mode, in16.data(), d.data(), in.size(), o, table->Data());
            ASSERT_EQ(c, d) << "mode " << mode << " offset " << o;
        }
    }
}

// ---- polar conversion -------------------------------------------------------

// The vector conversion computes in float: within one phase index (around
// the circle) and a relative 1e-6 of the magnitude of the double-precision
// reference; what the reference shows as zero stays zero.
::testing::AssertionResult CloseSamples(const std::vector<DisplaySample>& a, const std::vector<DisplaySample>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (std::size_t k = 0; k < a.size(); ++k) {
        const int step = std::abs(a[k].phaseIndex - b[k].phaseIndex);
        // The phase distance is measured around the circle: indices 0 and 1023 give step 1023, and
        // 1024−1023 = 1 passes; the vector result must also lie in 0 to 1023.
        const bool phaseOk = std::min(step, 1024 - step) <= 1 && a[k].phaseIndex >= 0 && a[k].phaseIndex <= 1023;
        const bool magnitudeOk = std::fabs(a[k].magnitude - b[k].magnitude) <= 1e-6f * std::fabs(b[k].magnitude) &&
                                 (b[k].magnitude != 0.0f || a[k].magnitude == 0.0f);
        if (!phaseOk || !magnitudeOk)
            return ::testing::AssertionFailure() << "sample " << k << ": (" << a[k].phaseIndex << ", " << a[k].magnitude
                                                 << ") against (" << b[k].phaseIndex << ", " << b[k].magnitude << ")";
    }
    return ::testing::AssertionSuccess();
}

// Runs the vector scale search, insists it matches the scalar search in both the scale and the
// index written to `last`, then converts with that scale.
std::vector<DisplaySample> SplitForm(const std::vector<Phasor>& z, float scale)
{
    std::vector<DisplaySample> out(z.size());
    // Both `last` values start at −2, apart from the −1 an all-zero field reports.
    std::ptrdiff_t last = -2;
    const float s = FindPolarScale(z.data(), z.size(), scale, &last);
    std::ptrdiff_t lastRef = -2;
    EXPECT_EQ(s, FindPolarScaleScalar(z.data(), z.size(), scale, &lastRef));
    EXPECT_EQ(last, lastRef);
    // The scale found in the first pass is passed as the last argument of the conversion.
    ConvertToPolar(z.data(), out.data(), z.size(), scale, s);
    return out;
}

// The double-precision form that `CloseSamples` measures against.
std::vector<DisplaySample> Reference(const std::vector<Phasor>& z, float scale)
{
    std::vector<DisplaySample> out(z.size());
    PolarTwoPassReference(z.data(), out.data(), z.size(), scale);
    return out;
}

// The expected indices show the direction of the circle: +im gives 255, −re gives 511 and −im
// gives 769, while the zero phasor gets index 0.
TEST(PolarConversion, PhaseIndicesOfTheAxes)
{
    struct Case {
        Phasor z;
        std::int32_t index;
    } cases[] = {
        {{1, 0}, 0}, {{-1, 0}, 511}, {{0, -1}, 769}, {{0, 1}, 255}, {{0, 0}, 0}, {{1, 1}, 127}, {{-1, -1}, 641},
    };
    for (const Case& c : cases) {
        // Repeated so the vector path sees it as well as the scalar tail.
        std::vector<Phasor> z(kCopies, c.z);
        const auto out = SplitForm(z, 127.0f);
        for (const auto& s : out)
            ASSERT_EQ(s.phaseIndex, c.index) << c.z.re << "," << c.z.im;
        // The single-phasor helper must give the same index, here with scale 127 and a factor of
        // 1.
        EXPECT_EQ(PolarSample(c.z, 127.0f, 1.0f).phaseIndex, c.index);
    }
}

// An all-zero field leaves the search at its starting scale 1e20f and reports −1 as the last
// index; every sample is then phase 0, magnitude 0.
TEST(PolarConversion, EmptyFieldKeepsTheInitialScale)
{
    std::vector<Phasor> z(kCopies);
    std::ptrdiff_t last = 0;
    EXPECT_EQ(FindPolarScale(z.data(), z.size(), 127.0f, &last), 1e20f);
    EXPECT_EQ(last, -1);
    for (const auto& s : SplitForm(z, 127.0f)) {
        EXPECT_EQ(s.phaseIndex, 0);
        EXPECT_EQ(s.magnitude, 0.0f);
    }
}

// The fields put the largest modulus first, last, rising along the array, at a tiny size near the
// float limit, beside non-finite entries and at 3e38.
TEST(PolarConversion, SplitFormReproducesTheTwoPassForm)
{
    std::mt19937 rng(11);
    std::normal_distribution<float> g(0.0f, 3.0f);
    std::vector<Phasor> random(4099);
    for (auto& p : random)
        p = {g(rng), g(rng)};

    std::vector<Phasor> maxFirst = random;
    maxFirst[0] = {100.0f, -50.0f};
    std::vector<Phasor> maxLast = random;
    maxLast.back() = {-100.0f, 70.0f};
    std::vector<Phasor> rising(1000);
    for (std::size_t k = 0; k < rising.size(); ++k)
        rising[k] = {0.01f * static_cast<float>(k), 0.5f};
    std::vector<Phasor> tiny(100, Phasor{1e-25f, -3e-26f});
    std::vector<Phasor> bad = random;
    bad[5] = {kNaN, 1.0f};
    bad[17] = {1.0f, kInf};
    bad[4000] = {-kInf, kNaN};
    std::vector<Phasor> huge = random;
    huge[20] = {3e38f, 3e38f};

    // Each field runs at both colour scales, 127 and 15.
    for (const auto* z : {&random, &maxFirst, &maxLast, &rising, &tiny, &bad, &huge}) {
        for (float scale : {127.0f, 15.0f}) {
            const auto a = SplitForm(*z, scale);
            const auto b = Reference(*z, scale);
            ASSERT_TRUE(CloseSamples(a, b));
            float largest = 0.0f;
            for (const auto& s : a) {
                ASSERT_TRUE(std::isfinite(s.magnitude));
                ASSERT_GE(s.phaseIndex, 0);
                ASSERT_LE(s.phaseIndex, 1023);
                largest = std::max(largest, s.magnitude);
            }
            // The tiny field is left out of the check on the largest magnitude.
            if (z != &tiny) {
                // Magnitudes are scaled so that the largest finite phasor lands on the colour
                // scale itself.
                EXPECT_NEAR(largest, scale, scale * 1e-6f);
            }
        }
    }
    // Non-finite phasors count as zero.
    const auto out = SplitForm(bad, 127.0f);
    // NaN in a component gives magnitude 0, and infinity in a component gives phase index 0.
    EXPECT_EQ(out[5].magnitude, 0.0f);
    EXPECT_EQ(out[17].phaseIndex, 0);
}

// The pictures of a field of a few sources: every pixel within one level of
// what the double-precision conversion gives, and nearly all identical.
TEST(PolarConversion, PixelsWithinOneLevelOfTheDoublePrecisionForm)
{
    // A 640 by 360 picture, 40 pixels to a scene unit.
    const std::size_t w = 640, h = 360;
    std::vector<Phasor> z(w * h);
    for (std::size_t r = 0; r < h; ++r)
        for (std::size_t c = 0; c < w; ++c) {
            double re = 0.0, im = 0.0;
            for (int k = 0; k < 5; ++k) {
                // Distance in scene units from source k, placed at (2k+3, 1.3k+1).
                const double d = std::hypot(c / 40.0 - 2.0 * k - 3.0, r / 40.0 - 1.3 * k - 1.0);
                // Each source adds a unit wave whose phase is one turn per unit of distance plus
                // k.
                re += std::cos(6.2831853 * d + k);
                im += std::sin(6.2831853 * d + k);
            }
            z[r * w + c] = {static_cast<float>(re), static_cast<float>(im)};
        }
    const auto table = SineTable::Acquire();
    const auto fast = SplitForm(z, 127.0f);
    const auto exact = Reference(z, 127.0f);
    for (unsigned mode = 0; mode < 4; ++mode) {
        std::vector<std::uint32_t> a(z.size()), b(z.size());
        // Both sample sets go through the same pixel kernel at offset 300, so any difference comes
        // from the polar conversion alone.
        ConvertSamples32(mode, fast.data(), a.data(), z.size(), 300, table->Data());
        ConvertSamples32(mode, exact.data(), b.data(), z.size(), 300, table->Data());
        std::size_t differing = 0;
        for (std::size_t k = 0; k < z.size(); ++k) {
            // Only the second byte (bits 8 to 15) of each pixel is compared between the two
            // results.
            const int level = static_cast<int>((a[k] >> 8) & 0xFF) - static_cast<int>((b[k] >> 8) & 0xFF);
            ASSERT_LE(std::abs(level), 1) << "mode " << mode << " pixel " << k;
            differing += level != 0 ? 1 : 0;
        }
        // At most one pixel in a thousand may differ, here 230 of 230400.
        EXPECT_LE(differing, z.size() / 1000) << "mode " << mode;
    }
}

// All 513 phasors have modulus 2 at angles 0.37k apart, so normalisation must map every one to the
// colour scale.
TEST(PolarConversion, SinglePointSourceFieldIsFlat)
{
    // Equal moduli everywhere: every magnitude is the colour scale.
    std::vector<Phasor> z(513);
    for (std::size_t k = 0; k < z.size(); ++k) {
        const double a = 0.37 * static_cast<double>(k);
        z[k] = {static_cast<float>(2.0 * std::cos(a)), static_cast<float>(2.0 * std::sin(a))};
    }
    for (const auto& s : SplitForm(z, 127.0f))
        ASSERT_NEAR(s.magnitude, 127.0f, 127.0f * 1e-6f);
}

} // namespace
} // namespace ond

namespace ond {
namespace {

// Every SIMD target compiled in (as far as this CPU runs it) must give the
// reference's results, not just the one the dispatcher picks here.
TEST(DisplayKernels, EveryCompiledTargetMatchesTheReference)
{
    const auto table = SineTable::Acquire();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> mag(0.0f, 127.0f);
    std::uniform_int_distribution<int> idx(0, 1023);
    std::normal_distribution<float> g(0.0f, 2.0f);
    std::vector<DisplaySample> in(1031);
    for (auto& s : in)
        s = {idx(rng), mag(rng)};
    in[7].magnitude = kNaN;
    std::vector<Phasor> z(1031);
    for (auto& p : z)
        p = {g(rng), g(rng)};
    // The first entries are the zero phasor, the negative real and imaginary axes, and an infinite
    // component.
    z[0] = {0.0f, 0.0f};
    z[1] = {-1.0f, 0.0f};
    z[2] = {0.0f, -1.0f};
    z[3] = {kInf, 1.0f};

    std::vector<std::uint32_t> ref32(in.size());
    std::vector<std::uint16_t> ref16(in.size());
    std::vector<DisplaySample> refPolar(z.size());
    PolarTwoPassReference(z.data(), refPolar.data(), z.size(), 127.0f);

    // Each target in turn is made the only one the dispatcher may pick, so every compiled SIMD
    // variant is checked.
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (unsigned mode = 0; mode < 4; ++mode) {
            std::vector<std::uint32_t> a(in.size());
            std::vector<std::uint16_t> b(in.size());
            // Both 32-bit paths get the same extra argument 0xFF000000u here, unlike the other
            // tests.
            ConvertSamples32(mode, in.data(), a.data(), in.size(), 300, table->Data(), 0xFF000000u);
            ConvertSamples32Scalar(mode, in.data(), ref32.data(), in.size(), 300, table->Data(), 0xFF000000u);
            EXPECT_EQ(a, ref32) << hwy::TargetName(target) << " mode " << mode;
            // The 16-bit kernels here get the unscaled 0 to 127 magnitudes.
            ConvertSamples16(mode, in.data(), b.data(), in.size(), 300, table->Data());
            ConvertSamples16Scalar(mode, in.data(), ref16.data(), in.size(), 300, table->Data());
            EXPECT_EQ(b, ref16) << hwy::TargetName(target) << " mode " << mode;
        }
        std::ptrdiff_t last = -2;
        const float s = FindPolarScale(z.data(), z.size(), 127.0f, &last);
        std::vector<DisplaySample> polar(z.size());
        ConvertToPolar(z.data(), polar.data(), z.size(), 127.0f, s);
        EXPECT_TRUE(CloseSamples(polar, refPolar)) << hwy::TargetName(target);
    }
    // Passing 0 undoes the target restriction so later tests use normal dispatch.
    hwy::SetSupportedTargetsForTest(0);
}

} // namespace
} // namespace ond
