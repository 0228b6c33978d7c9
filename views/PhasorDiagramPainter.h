#pragma once
// The phasor diagram of a point view: the complex plane at the observer's
// point with every exciter's contribution as an arrow, head to tail in scene
// order, the resultant from the origin to the last head, a circle of radius
// Σ|A| as the scale, and below it a line with the resultant's amplitude,
// phase and intensity. Pure drawing on a Canvas, so the exact primitives can
// be checked without a window.
//
// Everything turns with the time shown: an arrow a appears as a·e^(−it), so
// the resultant's height above the horizontal axis is the state the bar of
// the point view shows; a thin line carries it over to the vertical axis.

#include <cstdint>
#include <span>
#include <string>

#include "model/Types.h"

namespace ond {

class Canvas;
class PhasorDiagram;

class PhasorDiagramPainter {
public:
    static constexpr ColorRef kBackground = MakeRgb(255, 255, 255);
    static constexpr ColorRef kAxis = MakeRgb(210, 210, 210);
    static constexpr ColorRef kCircle = MakeRgb(150, 150, 150);
    static constexpr ColorRef kResultant = MakeRgb(0, 0, 0);
    static constexpr ColorRef kProjection = MakeRgb(0, 0, 255);
    static constexpr ColorRef kText = MakeRgb(0, 0, 0);
    static constexpr int kArrowWidth = 2;
    static constexpr int kSelectedArrowWidth = 4;
    static constexpr int kResultantWidth = 4;

    // Where the plane lies in a window of the given size: its origin, the
    // circle's radius in pixels, and the space left below for the text line.
    struct Layout {
        int originX = 0;
        int originY = 0;
        int radius = 0;
        int textTop = 0;
    };
    static Layout Place(int width, int height, int textHeight);

    // The colour of the exciter at position `exciter` in scene order; the
    // colours repeat after eight.
    static ColorRef ArrowColour(std::int32_t exciter);

    // The line below the diagram for the field value `value`.
    static std::string Caption(Phasor value);

    // `value` is the observer's computed field (the caption's figures);
    // `selected` holds a flag for each exciter position (missing ones count
    // as not selected).
    static void Paint(Canvas& canvas, int width, int height, float time, const PhasorDiagram& diagram, Phasor value,
                      std::span<const std::uint8_t> selected);
};

} // namespace ond
