// The bottom bar's German readout of a 2D view in each display mode.

#include <gtest/gtest.h>

#include "View2DTestSupport.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

TEST(ReadoutText, NamesTheModesQuantityWithDecimalCommas)
{
    test2d::App();
    FieldReadout r;
    r.point = {1.25f, -0.5f};
    r.pixelsPerUnit = 50.0f;
    EXPECT_EQ(View2DWidget::ReadoutText(r), QStringLiteral("x: 1,25  y: -0,50")) << "no field computed yet";

    r.hasField = true;
    r.amplitude = 1.5f;
    r.phase = kHalfPi;
    r.intensity = 2.25f;
    r.momentary = -0.75f;
    const struct {
        unsigned mode;
        const char* text;
    } cases[] = {
        {DisplayState, "x: 1,25  y: -0,50    Auslenkung: -0,75  Amplitude: 1,5  Phase: 90,0°"},
        {DisplayAmplitude, "x: 1,25  y: -0,50    Amplitude: 1,5  Phase: 90,0°"},
        {DisplayIntensity, "x: 1,25  y: -0,50    Intensität: 2,25  Amplitude: 1,5"},
        {DisplayPhase, "x: 1,25  y: -0,50    Phasenverschiebung: 90,0°  Amplitude: 1,5"},
    };
    for (const auto& c : cases) {
        r.displayMode = c.mode;
        EXPECT_EQ(View2DWidget::ReadoutText(r), QString::fromUtf8(c.text)) << c.mode;
    }
    // Zoomed far in, the position shows the digits a pixel can tell apart.
    r.pixelsPerUnit = 5000.0f;
    r.displayMode = DisplayAmplitude;
    EXPECT_TRUE(View2DWidget::ReadoutText(r).startsWith(QStringLiteral("x: 1,2500  y: -0,5000")));
}

} // namespace
} // namespace ond
