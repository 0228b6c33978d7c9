/*
 * Builds the 3D markers from quad strips and quads sent to a Gl3D sink, draws the 2D point disc on
 * a Canvas, and checks points against the section the 3D view shows. Each primitive computes its
 * geometry in double. Each returns without emitting vertices when its segment count or its
 * direction is unusable.
 */
#include "model/Grafik.h"

#include <cmath>

#include "model/Konfiguration.h"
#include "platform/Gl3D.h"

namespace ond {

namespace {

constexpr float kByteToUnit = 0.003921569f;
constexpr double kTwoPiD = 6.283185307179586;

} // namespace

void Grafik::SetMaterial(Gl3D& gl, std::int32_t selected) const
{
    // The selected flag picks the colour, and alpha is always 1.
    const ColorRef c = ColorFor(selected);
    gl.SetMaterial(RedOf(c) * kByteToUnit, GreenOf(c) * kByteToUnit, BlueOf(c) * kByteToUnit, 1.0f);
}

void Grafik::DrawSphere(Gl3D& gl, float cx, float cy, float z, float radius, int segments)
{
    if (segments <= 0)
        return;
    const double n = segments;
    const double halfPi = kTwoPiD / 4.0;
    // Each band spans 2π/segments of latitude, starting at the south pole (-π/2). With segments 8
    // there are 4 bands of 45° reaching +π/2, each with 9 vertex pairs.
    for (int i = 0; i < segments / 2; ++i) {
        const double lat1 = (i + 1) * kTwoPiD / n - halfPi;
        const double lat0 = i * kTwoPiD / n - halfPi;
        gl.BeginQuadStrip();
        for (int k = 0; k <= segments; ++k) {
            // lon is k·2π/segments, so k = segments repeats longitude 0 at 2π and closes the
            // strip.
            const double lon = 2.0 * k * (kTwoPiD / 2.0) / n;
            for (double lat : {lat1, lat0}) {
                // The unit normal is also the vertex offset from the centre, which puts the poles
                // on the y axis.
                const float nx = static_cast<float>(std::cos(lat) * std::cos(lon));
                const float ny = static_cast<float>(std::sin(lat));
                const float nz = static_cast<float>(std::cos(lat) * std::sin(lon));
                gl.Normal(nx, ny, nz);
                gl.Vertex(cx + radius * nx, cy + radius * ny, z + radius * nz);
            }
        }
        gl.End();
    }
}

void Grafik::DrawTube(Gl3D& gl, ScenePoint a, ScenePoint b, float z, float radius, int segments)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0) || !std::isfinite(len) || segments <= 0)
        return; // no direction: a degenerate object has no tube
    // (nx, ny) is the in-plane unit perpendicular of a→b; together with the z axis it spans the
    // tube's circular cross-section.
    const double nx = -dy / len;
    const double ny = dx / len;
    gl.BeginQuadStrip();
    double angle = 0.0;
    for (int k = 0; k <= segments; ++k) {
        // angle grows before it is used, so the first and last pairs lie 2π apart on the same spot
        // and the tube closes.
        angle += kTwoPiD / segments;
        const double c = std::cos(angle);
        const float s = static_cast<float>(std::sin(angle));
        const float mx = static_cast<float>(c * nx);
        const float my = static_cast<float>(c * ny);
        gl.Normal(mx, my, s);
        gl.Vertex(a.x + radius * mx, a.y + radius * my, z + radius * s);
        gl.Normal(mx, my, s);
        gl.Vertex(b.x + radius * mx, b.y + radius * my, z + radius * s);
    }
    gl.End();
}

void Grafik::DrawWall(Gl3D& gl, ScenePoint a, ScenePoint b, float z1, float z2)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0) || !std::isfinite(len))
        return;
    gl.BeginQuads();
    // One horizontal normal, perpendicular to a→b, serves the whole quad from z1 to z2.
    gl.Normal(static_cast<float>(-dy / len), static_cast<float>(dx / len), 0.0f);
    gl.Vertex(a.x, a.y, z1);
    gl.Vertex(a.x, a.y, z2);
    gl.Vertex(b.x, b.y, z2);
    gl.Vertex(b.x, b.y, z1);
    gl.End();
}

void Grafik::DrawArcWall(Gl3D& gl, ScenePoint centre, ScenePoint rim, float opening, float z1, float z2,
                         int segments)
{
    if (segments <= 0)
        return;
    const double dx = static_cast<double>(rim.x) - centre.x;
    const double dy = static_cast<double>(rim.y) - centre.y;
    const double rho = std::sqrt(dx * dx + dy * dy);
    // The arc starts at the rim direction plus half the opening and steps down by
    // opening/segments, so it is centred on the rim direction. A rim on the centre gives rho 0,
    // which puts every vertex on the centre.
    double m = std::atan2(dy, dx) + opening / 2.0;
    const double step = static_cast<double>(opening) / segments;
    gl.BeginQuadStrip();
    for (int k = 0; k <= segments; ++k) {
        const float c = static_cast<float>(std::cos(m));
        const float s = static_cast<float>(std::sin(m));
        const float px = ClampToFloat(centre.x + rho * c);
        const float py = ClampToFloat(centre.y + rho * s);
        gl.Normal(c, s, 0.0f);
        gl.Vertex(px, py, z1);
        gl.Normal(c, s, 0.0f);
        gl.Vertex(px, py, z2);
        m -= step;
    }
    gl.End();
}

void Grafik::DrawDisc(Canvas& canvas, PixelPoint p, int markerRadius, ColorRef fill)
{
    CanvasStateGuard guard(canvas);
    guard.Pen(Pen{1, MakeRgb(0, 0, 0)});
    guard.Brush(Brush{fill, false});
    // With p = (100, 50) and r = 5 the box runs from (97, 47) to (105, 55).
    canvas.Ellipse(p.x - markerRadius + 2, p.y - markerRadius + 2, p.x + markerRadius, p.y + markerRadius);
}

bool Grafik::VisibleIn3D(const Konfiguration3D& config, ScenePoint glPoint)
{
    // In float, as the section's own border is computed: a point exactly on it counts as inside.
    const float halfX = static_cast<float>(config.gridCells) * config.cellStepX * 0.5f;
    // After SetRectangle, a 10 by 5 section with gridCells 200 has cell steps 0.02 and 0.01, so
    // halfX is 2 and halfY is 1. These are the same bounds SceneToGL maps the rectangle to.
    const float halfY = static_cast<float>(config.gridCells) * config.cellStepY * 0.5f;
    return std::fabs(glPoint.x) <= halfX && std::fabs(glPoint.y) <= halfY;
}

float Grafik::HeightFor(const Konfiguration3D& config, float numerator)
{
    // A zero or non-finite longerExtent is replaced by 1 in the division.
    return SafeQuotient(numerator, config.longerExtent);
}

} // namespace ond
