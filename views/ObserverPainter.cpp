#include "views/ObserverPainter.h"

#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ond {

namespace {

// The largest sample of an observer has a magnitude equal to the colour scale
// only up to the rounding of its normalisation (modulus times the float
// reciprocal of the modulus), so a value that should reach the edge of the
// window can come out a hair below a whole pixel. A value within this
// relative distance below a whole number counts as that number; genuine
// fractions are far larger than this.
constexpr double kRoundingSlack = 1e-6;

int TruncatePixels(double v, int limit)
{
    if (!std::isfinite(v))
        return 0;
    v *= 1.0 + kRoundingSlack;
    v = std::clamp(v, -static_cast<double>(limit), static_cast<double>(limit));
    return static_cast<int>(v); // toward zero
}

std::int32_t WrapPhase(std::int32_t p) { return ((p % SineTable::kPeriod) + SineTable::kPeriod) % SineTable::kPeriod; }

} // namespace

int ObserverPainter::Baseline(unsigned mode, int height)
{
    return mode == DisplayState ? height / 2 : height;
}

float ObserverPainter::State(const SineTable& sine, int timeShift, std::int32_t phaseIndex, int extra)
{
    const int s = std::clamp(timeShift, 0, SineTable::kPeriod - 1);
    return sine[s + WrapPhase(phaseIndex) + extra];
}

int ObserverPainter::Value(unsigned mode, DisplaySample sample, int height, float colourScale, float state)
{
    if (height <= 0)
        return 0;
    const double m = std::isfinite(sample.magnitude) ? sample.magnitude : 0.0;
    const double k = colourScale;
    // Without a scale there is no normalised field to show.
    if (mode != DisplayPhase && !(k > 0.0))
        return 0;
    switch (mode) {
    case DisplayState: {
        const int half = height / 2;
        return TruncatePixels(static_cast<double>(state) / k * half * m, half);
    }
    case DisplayAmplitude:
        return TruncatePixels(static_cast<double>(height) / k * m, height);
    case DisplayIntensity:
        return TruncatePixels(static_cast<double>(height) * (m / k) * (m / k), height);
    case DisplayPhase:
        return static_cast<int>(static_cast<std::int64_t>(WrapPhase(sample.phaseIndex)) * height / SineTable::kPeriod);
    default:
        return 0;
    }
}

void ObserverPainter::Paint0D(Canvas& canvas, const Frame& frame, const DisplaySample* sample, const SineTable& sine)
{
    CanvasStateGuard guard(canvas);
    guard.Pen(Pen{1, kBackground});
    guard.Brush(Brush{kBackground, false});
    canvas.Rectangle(0, 0, frame.width, frame.height);

    guard.Brush(Brush{kWave, false});
    guard.Pen(Pen{0, kBackground});
    const int s = StateTimeOffset(frame.time);
    const int y0 = Baseline(frame.mode, frame.height);
    int v = 0;
    if (sample != nullptr)
        v = Value(frame.mode, *sample, frame.height, frame.colourScale, State(sine, s, sample->phaseIndex, 0));
    canvas.Rectangle(0, y0, frame.width, y0 - v);
}

void ObserverPainter::Paint1D(Canvas& canvas, const Frame& frame, std::span<const DisplaySample> samples,
                              const SineTable& sine)
{
    CanvasStateGuard guard(canvas);
    const Pen wavePen{2, kWave};
    guard.Pen(Pen{1, kBackground});
    guard.Brush(Brush{kBackground, false});
    canvas.Rectangle(0, 0, frame.width, frame.height);
    guard.Pen(wavePen);

    const int s = StateTimeOffset(frame.time);
    const int y0 = Baseline(frame.mode, frame.height);
    for (int i = 0; i < frame.width; ++i) {
        int d = 0;
        if (static_cast<std::size_t>(i) < samples.size()) {
            const DisplaySample& sample = samples[static_cast<std::size_t>(i)];
            d = Value(frame.mode, sample, frame.height, frame.colourScale,
                      State(sine, s, sample.phaseIndex, SineTable::kPeriod));
        }
        canvas.MoveTo(i, y0);
        canvas.LineTo(i, y0 - d);
    }
}

} // namespace ond
