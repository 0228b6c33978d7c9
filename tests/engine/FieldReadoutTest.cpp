#include "engine/FieldReadout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/CFieldView2D.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/FieldKernels.h"
#include "platform/ViewWindow.h"

namespace ond {
namespace {

// The field of one point source at a scene point, straight from the kernel.
Phasor PointWaveAt(ScenePoint source, float amplitude, float phaseShift, float wavelength, ScenePoint at)
{
    PointSource src;
    src.amplitude = amplitude;
    src.phaseShift = phaseShift;
    src.wavelength = wavelength;
    src.waveNumber = kTwoPi / wavelength;
    SampleStrip strip;
    strip.x0 = at.x - source.x;
    strip.y0 = at.y - source.y;
    Phasor z;
    FieldKernels::AddPointWave(&z, 1, strip, src);
    return z;
}

TEST(FieldReadout, GivesThePointAndTheComputedFieldUnderThePointer)
{
    COndariumDoc doc;
    doc.SetWavelength(0.8f);
    const ScenePoint source{1.3f, 0.7f};
    doc.AddExciter(std::make_unique<ErregerPunkt>(0, 2.0f, 0.5f, source));
    StubWindow window(400, 300);
    CFieldView2D view(doc, window, CFieldView2D::Kind::Main);
    view.OnResize(400, 300);

    // Before the first frame: where, but no field yet.
    FieldReadout before = FieldReadout::At(view, {150, 60});
    EXPECT_FLOAT_EQ(before.point.x, 3.0f);
    EXPECT_FLOAT_EQ(before.point.y, 1.2f);
    EXPECT_FLOAT_EQ(before.pixelsPerUnit, 50.0f);
    EXPECT_FALSE(before.hasField);

    view.OnDraw();
    view.OnUpdate(nullptr, HintRedraw, nullptr);
    ASSERT_EQ(window.PublishedCount(), 1);

    // Points off the diagonal and on both sides of the source: a swapped row
    // and column or a sample off by one would read another value.
    const PixelPoint pixels[] = {{150, 60}, {10, 250}, {65, 35}, {399, 1}};
    for (PixelPoint p : pixels) {
        const FieldReadout r = FieldReadout::At(view, p);
        ASSERT_TRUE(r.hasField) << p.x << "," << p.y;
        const ScenePoint at{p.x / 50.0f, p.y / 50.0f};
        EXPECT_FLOAT_EQ(r.point.x, at.x);
        EXPECT_FLOAT_EQ(r.point.y, at.y);
        const Phasor z = PointWaveAt(source, 2.0f, 0.5f, 0.8f, at);
        const float amplitude = std::hypot(z.re, z.im);
        EXPECT_NEAR(r.amplitude, amplitude, 1e-4f * amplitude + 1e-6f) << p.x << "," << p.y;
        EXPECT_NEAR(r.intensity, amplitude * amplitude, 1e-3f * amplitude * amplitude + 1e-6f);
        // Phases compared on the circle.
        const float expectedPhase = std::atan2(z.im, z.re);
        EXPECT_NEAR(std::remainder(r.phase - expectedPhase, kTwoPi), 0.0f, 1e-3f) << p.x << "," << p.y;
        EXPECT_GE(r.phase, 0.0f);
        EXPECT_LT(r.phase, kTwoPi);
        // "Zustand" at time 0 shows amplitude · sin(phase).
        EXPECT_NEAR(r.momentary, amplitude * std::sin(expectedPhase), 1e-3f * amplitude + 1e-6f);
    }

    view.SetDisplayMode(DisplayIntensity);
    EXPECT_EQ(FieldReadout::At(view, {150, 60}).displayMode, static_cast<unsigned>(DisplayIntensity));

    // The first pixel column reads the first sample; outside the computed
    // grid there is nothing to read.
    EXPECT_TRUE(FieldReadout::At(view, {0, 10}).hasField);
    EXPECT_FALSE(FieldReadout::At(view, {401, 10}).hasField);
    EXPECT_FALSE(FieldReadout::At(view, {-2, 10}).hasField);
    EXPECT_FALSE(FieldReadout::At(view, {10, 302}).hasField);

    // While a frame holds the view, the readout does not wait for it.
    std::lock_guard busy(view.DrawLock());
    const FieldReadout r = FieldReadout::At(view, {150, 60});
    EXPECT_FALSE(r.hasField);
    EXPECT_FLOAT_EQ(r.point.x, 3.0f);
}

} // namespace
} // namespace ond
