/*
 * Checks how ObserverPainter turns a display sample into pixels. The Value function maps one
 * sample to a signed bar length for the given mode, window height, colour scale and state value.
 * Paint0D and Paint1D build on it and record their drawing on a RecordingCanvas. Paint0D draws a
 * white background and then one blue bar. Paint1D draws the background and then one blue line per
 * pixel column. In state mode, State reads a sine value from the shared SineTable, shifted by
 * StateTimeOffset of the frame's time.
 */
#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"
#include "platform/RecordingCanvas.h"
#include "views/ObserverPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ond {
namespace {

// The colour scale that the samples are normalised to: a magnitude of K is full scale, so K/2 is
// half of it.
constexpr float K = kColourScale32;

// One Value call with its expected result; `what` labels the failure.
struct ValueCase {
    const char* what;
    unsigned mode;
    DisplaySample sample;
    int height;
    // Used only in state mode, where the result is this value times half the height, truncated:
    // 1.0 with height 300 gives 150.
    float state;
    int expected;
};

// Phase cases take phaseIndex modulo 1024 as a fraction of the height, truncated: 512 of 101 gives
// 50. Wrapping works too: -512 acts as 512, and 1280 acts as 256, which gives 100 of 400. The
// intensity case squares the fraction: (1/2)² of 300 is 75.
TEST(ObserverPainterTest, ValueOfEachMode)
{
    // NaN and infinite magnitudes must give 0, and magnitudes beyond K are clamped to the window
    // or, in state mode, to its half.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const ValueCase cases[] = {
        {"phase 512 is half the height", DisplayPhase, {512, 10.0f}, 200, 0.0f, 100},
        {"phase 512, odd height", DisplayPhase, {512, 0.0f}, 101, 0.0f, 50},
        {"phase 1023", DisplayPhase, {1023, 0.0f}, 1024, 0.0f, 1023},
        {"negative phase wraps", DisplayPhase, {-512, 0.0f}, 200, 0.0f, 100},
        {"phase beyond a turn wraps", DisplayPhase, {1024 + 256, 0.0f}, 400, 0.0f, 100},
        {"full amplitude fills", DisplayAmplitude, {0, K}, 300, 0.0f, 300},
        {"half amplitude truncates", DisplayAmplitude, {0, K / 2}, 301, 0.0f, 150},
        {"zero amplitude", DisplayAmplitude, {0, 0.0f}, 300, 0.0f, 0},
        {"full intensity fills", DisplayIntensity, {0, K}, 300, 0.0f, 300},
        {"intensity is the square", DisplayIntensity, {0, K / 2}, 300, 0.0f, 75},
        {"state crest is half the height", DisplayState, {0, K}, 300, 1.0f, 150},
        {"state trough goes down", DisplayState, {0, K}, 300, -1.0f, -150},
        {"state truncates toward zero", DisplayState, {0, K}, 300, -0.999f, -149},
        {"state in a 1-pixel window", DisplayState, {0, K}, 1, 1.0f, 0},
        {"amplitude in a 0-pixel window", DisplayAmplitude, {0, K}, 0, 0.0f, 0},
        {"NaN magnitude draws nothing", DisplayAmplitude, {0, nan}, 300, 0.0f, 0},
        {"infinite magnitude draws nothing", DisplayState, {0, inf}, 300, 1.0f, 0},
        {"too large a magnitude stays in the window", DisplayAmplitude, {0, 1000.0f * K}, 300, 0.0f, 300},
        {"too large a state stays in its half", DisplayState, {0, 1000.0f * K}, 300, -1.0f, -150},
        {"unknown mode draws nothing", 7u, {512, K}, 300, 1.0f, 0},
    };
    // Each case is checked separately, with its description attached to any failure.
    for (const ValueCase& c : cases)
        EXPECT_EQ(ObserverPainter::Value(c.mode, c.sample, c.height, K, c.state), c.expected) << c.what;
    // With a colour scale of 0 the result is 0, so no magnitude is divided by zero.
    EXPECT_EQ(ObserverPainter::Value(DisplayAmplitude, {0, 5.0f}, 300, 0.0f, 0.0f), 0) << "no scale yet";
}

// The single sample of a point observer is its own maximum, however it was
// rounded on its way through the normalisation: the bar fills the window.
TEST(ObserverPainterTest, SingleNonZeroSampleFillsTheWindowInAmplitudeAndIntensity)
{
    // The phasors cover signs, a tiny magnitude, a large one and a purely imaginary one. Each is
    // normalised alone, through the same two steps the engine uses.
    const Phasor phasors[] = {{1.0f, 1.0f}, {0.3f, -0.7f}, {1e-3f, 2e-3f}, {-12345.f, 0.1f}, {0.0f, 3.0f}};
    for (const Phasor z : phasors) {
        std::ptrdiff_t last = -1;
        // The scale found for a single phasor is its own magnitude, so the converted sample should
        // come out at full scale.
        const float s = FindPolarScale(&z, 1, K, &last);
        DisplaySample sample;
        // The sample is normalised to K with the scale just found. Any rounding that leaves it a
        // hair under K would truncate a bar to h - 1.
        ConvertToPolar(&z, &sample, 1, K, s);
        // The heights mix odd, even and large values so that such a truncation would show up for
        // at least one of them.
        for (int h : {1, 2, 3, 77, 100, 127, 480, 599, 1000, 2161}) {
            EXPECT_EQ(ObserverPainter::Value(DisplayAmplitude, sample, h, K, 0.0f), h) << z.re << "," << z.im;
            EXPECT_EQ(ObserverPainter::Value(DisplayIntensity, sample, h, K, 0.0f), h) << z.re << "," << z.im;
        }
    }
}

// Each test gets a fresh recording canvas and the shared sine table that Paint0D and Paint1D read
// in state mode.
struct PainterFixture : ::testing::Test {
    std::shared_ptr<const SineTable> sine = SineTable::Acquire();
    RecordingCanvas canvas;
};

// A window of 120 by 80 in phase mode with phaseIndex 256. The background covers the whole window
// in white. The bar rises from the bottom edge by 80 × 256/1024 = 20 pixels, so its top is at y =
// 60. Afterwards the canvas's pen and brush must be as they were before.
TEST_F(PainterFixture, PointViewDrawsBackgroundThenBarAndRestoresPenAndBrush)
{
    const Pen pen0 = canvas.CurrentPen();
    const Brush brush0 = canvas.CurrentBrush();
    ObserverPainter::Frame frame{120, 80, DisplayPhase, K, 0.0f};
    const DisplaySample sample{256, 3.0f};
    ObserverPainter::Paint0D(canvas, frame, &sample, *sine);

    ASSERT_EQ(canvas.Ops().size(), 2u);
    const CanvasOp& bg = canvas.Ops()[0];
    EXPECT_EQ(bg.kind, CanvasOp::Kind::Rectangle);
    EXPECT_EQ(bg.points[0], (PixelPoint{0, 0}));
    EXPECT_EQ(bg.points[1], (PixelPoint{120, 80}));
    EXPECT_EQ(bg.brush.color, MakeRgb(255, 255, 255));
    EXPECT_EQ(bg.pen.color, MakeRgb(255, 255, 255));

    const CanvasOp& bar = canvas.Ops()[1];
    EXPECT_EQ(bar.kind, CanvasOp::Kind::Rectangle);
    EXPECT_EQ(bar.points[0], (PixelPoint{0, 80}));
    EXPECT_EQ(bar.points[1], (PixelPoint{120, 60})); // a quarter turn: a quarter of 80
    EXPECT_EQ(bar.brush.color, MakeRgb(0, 0, 255));
    EXPECT_EQ(bar.pen, (Pen{0, MakeRgb(255, 255, 255)}));

    EXPECT_EQ(canvas.CurrentPen(), pen0);
    EXPECT_EQ(canvas.CurrentBrush(), brush0);
}

// State bars start at the middle row, 101/2 = 50. At the crest, state 1, the bar reaches 50 - 50 =
// 0. At the trough it reaches 50 + 50 = 100.
TEST_F(PainterFixture, PointViewStateBarAroundTheMiddleFollowsTheTime)
{
    // Phase a quarter turn at time 0: the crest, half the height upwards.
    ObserverPainter::Frame frame{10, 101, DisplayState, K, 0.0f};
    DisplaySample sample{256, K};
    ObserverPainter::Paint0D(canvas, frame, &sample, *sine);
    const CanvasOp& bar = canvas.Ops().back();
    EXPECT_EQ(bar.points[0], (PixelPoint{0, 50}));
    EXPECT_EQ(bar.points[1], (PixelPoint{10, 0}));

    canvas.Clear();
    sample.phaseIndex = 768; // the trough
    ObserverPainter::Paint0D(canvas, frame, &sample, *sine);
    EXPECT_EQ(canvas.Ops().back().points[1], (PixelPoint{10, 100}));

    // Phase 0 a quarter turn earlier: the time shift truncates to 255, one
    // step short of the crest, and the value truncates to 49.
    canvas.Clear();
    sample.phaseIndex = 0;
    frame.time = -kHalfPi;
    ObserverPainter::Paint0D(canvas, frame, &sample, *sine);
    // With the offset at 255, the sine lies just under 1, so the value truncates to 49 and the bar
    // ends at y = 50 - 49 = 1.
    EXPECT_EQ(StateTimeOffset(frame.time), 255);
    EXPECT_EQ(canvas.Ops().back().points[1], (PixelPoint{10, 1}));
}

// With a height of 1, half the height is 0, so even a full state gives a bar and columns of no
// length.
TEST_F(PainterFixture, OnePixelHighWindowDrawsNoStateBar)
{
    ObserverPainter::Frame frame{50, 1, DisplayState, K, -kHalfPi};
    const DisplaySample sample{0, K};
    ObserverPainter::Paint0D(canvas, frame, &sample, *sine);
    const CanvasOp& bar = canvas.Ops().back();
    EXPECT_EQ(bar.points[0].y, bar.points[1].y); // no height at all

    canvas.Clear();
    ObserverPainter::Paint1D(canvas, frame, std::vector<DisplaySample>(50, sample), *sine);
    for (const CanvasOp& op : canvas.Ops()) {
        // Only the column lines are checked; the background rectangle is not.
        if (op.kind == CanvasOp::Kind::Line) {
            EXPECT_EQ(op.points[0], op.points[1]);
        }
    }
}

// Sample i has magnitude i/37 of K, so the column heights climb across the window. There is one op
// for the background and then exactly one 2-pixel blue line per column. Each line runs from the
// bottom row up by the Value of its own sample.
TEST_F(PainterFixture, LineViewDrawsExactlyOneColumnPerPixel)
{
    const int width = 37;
    std::vector<DisplaySample> samples(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        samples[static_cast<std::size_t>(i)] = {i * 20, K * static_cast<float>(i) / width};
    ObserverPainter::Frame frame{width, 64, DisplayAmplitude, K, 0.0f};
    ObserverPainter::Paint1D(canvas, frame, samples, *sine);

    // The count rules out any extra or skipped column: 37 lines plus the background.
    ASSERT_EQ(canvas.Ops().size(), static_cast<std::size_t>(width) + 1);
    EXPECT_EQ(canvas.Ops()[0].kind, CanvasOp::Kind::Rectangle);
    for (int i = 0; i < width; ++i) {
        const CanvasOp& op = canvas.Ops()[static_cast<std::size_t>(i) + 1];
        ASSERT_EQ(op.kind, CanvasOp::Kind::Line);
        EXPECT_EQ(op.pen, (Pen{2, MakeRgb(0, 0, 255)}));
        EXPECT_EQ(op.points[0], (PixelPoint{i, 64}));
        const int d = ObserverPainter::Value(DisplayAmplitude, samples[static_cast<std::size_t>(i)], 64, K, 0.0f);
        EXPECT_EQ(op.points[1], (PixelPoint{i, 64 - d}));
    }
    // Column 0 has no field: a line of no length, still drawn.
    EXPECT_EQ(canvas.Ops()[1].points[0], canvas.Ops()[1].points[1]);
}

// The frame is 10 pixels wide but has only 4 samples, and it still gets 10 columns plus the
// background. Ops 5 to 10 are columns 4 to 9. They have no sample, so they end at the middle row,
// 40/2 = 20, which is a state of zero.
TEST_F(PainterFixture, LineViewWiderThanItsSamplesStillDrawsEveryColumnFlat)
{
    ObserverPainter::Frame frame{10, 40, DisplayState, K, 0.3f};
    ObserverPainter::Paint1D(canvas, frame, std::vector<DisplaySample>(4, DisplaySample{100, K}), *sine);
    ASSERT_EQ(canvas.Ops().size(), 11u);
    for (std::size_t i = 5; i < 11; ++i)
        EXPECT_EQ(canvas.Ops()[i].points[1].y, 20);
}

// The last argument of State gives the same value at 0 and at 1024, a full turn, so both views
// read the same table entry. The value is also compared with sin(2π·p/1024 - t) within 0.01, for
// times of both signs and beyond a turn.
TEST_F(PainterFixture, BothViewsReadTheSameStateFromTheTable)
{
    for (float t : {0.0f, 0.5f, -2.0f, 6.2f, -6.2f})
        for (int p : {0, 1, 255, 512, 1023}) {
            const int s = StateTimeOffset(t);
            EXPECT_EQ(ObserverPainter::State(*sine, s, p, 0), ObserverPainter::State(*sine, s, p, 1024));
            EXPECT_NEAR(ObserverPainter::State(*sine, s, p, 0), std::sin(kTwoPi * p / 1024.0 - t), 0.01);
        }
}

} // namespace
} // namespace ond
