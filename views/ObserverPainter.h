#pragma once
// The pictures of the point (0D) and line (1D) views: a bar, or one vertical
// line per pixel column, on a white background. Pure drawing on a Canvas, so
// that the exact primitives can be checked without a window.
//
// All values are whole pixels, products truncated toward zero. Inputs that
// cannot come from a healthy recomputation are tamed instead of trusted: a
// non-finite magnitude counts as 0, a phase index is taken modulo 1024, and a
// value never leaves the window (the state at most half the height up or down,
// the other modes 0 to the full height).

#include <cstdint>
#include <span>

#include "model/Types.h"

namespace ond {

class Canvas;
class SineTable;

class ObserverPainter {
public:
    // What one paint needs besides the samples.
    struct Frame {
        int width = 0;
        int height = 0;
        unsigned mode = DisplayState;
        float colourScale = 0.0f; // K: the magnitude of the observer's largest sample
        float time = 0.0f;        // the animation time shown, radians
    };

    static constexpr ColorRef kBackground = MakeRgb(255, 255, 255);
    static constexpr ColorRef kWave = MakeRgb(0, 0, 255);

    // Baseline of the values: the middle for the state, the bottom edge otherwise.
    static int Baseline(unsigned mode, int height);
    // Height in pixels of one sample; `state` is the sine-table entry of the
    // sample at the time shown (only used in mode 0).
    static int Value(unsigned mode, DisplaySample sample, int height, float colourScale, float state);
    // The sine-table entry of a sample at time shift s (0..1023), read with
    // `extra` added to the index (0 for the point view, 1024 for the line view:
    // both read the same value).
    static float State(const SineTable& sine, int timeShift, std::int32_t phaseIndex, int extra);

    // The point view: a bar over the whole width. `sample` may be null (no
    // field yet): then the bar has no height.
    static void Paint0D(Canvas& canvas, const Frame& frame, const DisplaySample* sample, const SineTable& sine);
    // The line view: exactly `width` columns; columns without a sample draw a
    // line of no length.
    static void Paint1D(Canvas& canvas, const Frame& frame, std::span<const DisplaySample> samples,
                        const SineTable& sine);
};

} // namespace ond
