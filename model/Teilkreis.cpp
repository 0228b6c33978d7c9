/*
 * Draws and hit-tests a half circle stored as a line from the centre (x1, y1) to the rim point
 * (x2, y2); the radius is their distance. The 2D drawing strokes the arc twice, black and then in
 * the selection colour, and marks both points with discs. The 3D drawing raises a wall along an
 * arc of angle π between heights −4 and 4 as given by HeightFor. Distance measures to the full
 * circle.
 */
#include "model/Teilkreis.h"

#include <cmath>

#include "model/Konfiguration.h"

namespace ond {

namespace {

constexpr int kArcSegments = 20;

} // namespace

void Teilkreis::Draw(Canvas& canvas, const Konfiguration2D& config, std::int32_t selected) const
{
    const int r = config.markerRadius;
    const ColorRef k = ColorFor(selected);
    const PixelPoint c = config.SceneToPixel(x1, y1);
    const PixelPoint p = config.SceneToPixel(x2, y2);
    // Pixels are clamped well inside int, but their differences and sums are
    // formed in double and clamped again so that no conversion overflows.
    const double dx = static_cast<double>(p.x) - c.x;
    const double dy = static_cast<double>(p.y) - c.y;
    // The radius is the pixel distance from centre to rim; for example, centre (100,100) and rim
    // (103,104) give 5.
    const int radius = ClampPixel(std::sqrt(dx * dx + dy * dy));

    CanvasStateGuard guard(canvas);
    // A radius of 0 has no arc to draw: only the discs remain.
    if (radius > 0) {
        // The bounding square of the circle, with each side clamped.
        const int left = ClampPixel(static_cast<double>(c.x) - radius);
        const int top = ClampPixel(static_cast<double>(c.y) - radius);
        const int right = ClampPixel(static_cast<double>(c.x) + radius);
        const int bottom = ClampPixel(static_cast<double>(c.y) + radius);
        // The arc's end points lie on the circle at right angles to the rim direction, on opposite
        // sides. With the example above they are (96,103) and (104,97), so the arc spans half the
        // circle.
        const int xs = ClampPixel(c.x - dy);
        const int ys = ClampPixel(c.y + dx);
        const int xe = ClampPixel(c.x + dy);
        const int ye = ClampPixel(c.y - dx);
        guard.Pen(Pen{r, MakeRgb(0, 0, 0)});
        canvas.Arc(left, top, right, bottom, xs, ys, xe, ye);
        guard.Pen(Pen{r - 2, k});
        canvas.Arc(left, top, right, bottom, xs, ys, xe, ye);
    }
    DrawDisc(canvas, c, r, k);
    DrawDisc(canvas, p, r, k);
}

void Teilkreis::Draw3D(Gl3D& gl, const Konfiguration3D& config, std::int32_t selected) const
{
    SetMaterial(gl, selected);
    DrawArcWall(gl, config.SceneToGL(x1, y1), config.SceneToGL(x2, y2), kPi, HeightFor(config, -4.0f),
                HeightFor(config, 4.0f), kArcSegments);
}

float Teilkreis::Distance(ScenePoint q) const
{
    const double toCentre = std::hypot(static_cast<double>(q.x) - x1, static_cast<double>(q.y) - y1);
    const double radius = std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
    // The absolute difference between the centre distance and the radius is 0 on the circle and
    // grows both inside and outside it. With a radius of 0 it equals the distance to the centre.
    return ClampToFloat(std::fabs(toCentre - radius));
}

} // namespace ond
