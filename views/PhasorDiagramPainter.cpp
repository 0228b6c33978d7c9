/*
 * Draws the phasor diagram on a Canvas in a fixed order: background fill, axes, scale circle, the
 * exciters' arrows chained head to tail after rotation by the shown time, the thicker resultant
 * from the origin to the last head, a projection line to the vertical axis, and the caption. Place
 * computes the layout from the window size and the canvas's text height. ArrowColour picks each
 * arrow's pen colour and Caption formats the bottom line. Every pen and brush change goes through
 * one CanvasStateGuard.
 */
#include "views/PhasorDiagramPainter.h"

#include "model/PhasorDiagram.h"
#include "platform/Canvas.h"
#include "platform/Language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ond {

namespace {

// Eight arrow colours indexed by ArrowColour; exciters past the eighth reuse them cyclically.
constexpr ColorRef kPalette[8] = {
    MakeRgb(220, 0, 0),   MakeRgb(0, 150, 0),   MakeRgb(235, 130, 0), MakeRgb(150, 0, 200),
    MakeRgb(0, 160, 180), MakeRgb(210, 0, 130), MakeRgb(130, 90, 30), MakeRgb(110, 110, 0),
};

// A pixel coordinate from a double that may be anything.
int Pixel(double v)
{
    // NaN and infinities map to 0, and the clamp to ±1e6 keeps the rounded value within int range.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
}

// A decimal number with a comma, as German texts write it.
std::string Decimal(double v, int digits)
{
    if (!std::isfinite(v))
        v = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    std::string s(buffer);
    // German writes a decimal comma.
    if (Language::Current() != QLatin1String("en"))
        std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A line from `from` to `to` with two barbs at `to`, in the selected pen.
void DrawArrow(Canvas& canvas, double fromX, double fromY, double toX, double toY, double barbLimit)
{
    const int x0 = Pixel(fromX);
    const int y0 = Pixel(fromY);
    const int x1 = Pixel(toX);
    const int y1 = Pixel(toY);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    const double dx = toX - fromX;
    const double dy = toY - fromY;
    const double length = std::hypot(dx, dy);
    // The negated test also rejects NaN. Arrows shorter than 2 pixels get only the shaft, so the
    // division below never sees a zero length.
    if (!(length >= 2.0))
        return;
    // Barbs are at most 35% of the arrow, so short arrows keep a visible shaft. For example,
    // length 10 with limit 6 gives barb 3.5.
    const double barb = std::min(barbLimit, 0.35 * length);
    const double ux = dx / length;
    const double uy = dy / length;
    // Back along the arrow, turned by ±25°.
    constexpr double c = 0.90630778703665; // cos 25°
    constexpr double s = 0.42261826174070; // sin 25°
    for (double sign : {1.0, -1.0}) {
        // Each barb is the reversed unit direction turned by +25° or −25°. For an arrow pointing
        // right (u = (1,0)) with barb 6, the two ends lie about 5.44 back from the tip and 2.54
        // above and below it.
        const double bx = -(ux * c - sign * uy * s) * barb;
        const double by = -(uy * c + sign * ux * s) * barb;
        canvas.MoveTo(x1, y1);
        canvas.LineTo(Pixel(toX + bx), Pixel(toY + by));
    }
}

} // namespace

PhasorDiagramPainter::Layout PhasorDiagramPainter::Place(int width, int height, int textHeight)
{
    Layout l;
    // The text band is the text height plus 4 pixels, or nothing when the height is not positive.
    // The plane gets the rest and is never negative.
    const int band = textHeight > 0 ? textHeight + 4 : 0;
    const int plane = std::max(height - band, 0);
    l.textTop = plane + 2;
    l.originX = width / 2;
    l.originY = plane / 2;
    // For example, a window of 400×300 with text height 16 gives band 20, plane 280, textTop 282,
    // origin (200,140) and radius 126.
    l.radius = std::max(static_cast<int>(0.45 * std::min(width, plane)), 0);
    return l;
}

ColorRef PhasorDiagramPainter::ArrowColour(std::int32_t exciter)
{
    // Adding 8 after the first modulo maps negative indices into 0..7: exciter −1 gives ((−1 % 8)
    // + 8) % 8 = 7.
    const std::int32_t i = ((exciter % 8) + 8) % 8;
    return kPalette[i];
}

std::string PhasorDiagramPainter::Caption(Phasor value)
{
    const double re = value.re;
    const double im = value.im;
    const double amplitude = std::hypot(re, im);
    // atan2 gives degrees between −180 and 180. A zero amplitude gets phase 0 instead of
    // atan2(0,0).
    double phase = amplitude > 0.0 ? std::atan2(im, re) * 180.0 / 3.14159265358979323846 : 0.0;
    if (phase < 0.0)
        phase += 360.0;
    // 359.96° would print as 360,0°.
    if (phase >= 359.95)
        phase = 0.0;
    return QCoreApplication::translate("PhasorDiagramPainter", "|A| = %1   Phase = %2°   Intensität |A|² = %3")
        .arg(QString::fromStdString(Decimal(amplitude, 3)), QString::fromStdString(Decimal(phase, 1)),
             QString::fromStdString(Decimal(amplitude * amplitude, 3)))
        .toStdString();
}

void PhasorDiagramPainter::Paint(Canvas& canvas, int width, int height, float time, const PhasorDiagram& diagram,
                                 Phasor value, std::span<const std::uint8_t> selected)
{
    // Nothing at all is drawn for an empty or negative size.
    if (width <= 0 || height <= 0)
        return;
    CanvasStateGuard guard(canvas);
    guard.Pen({0, kBackground});
    guard.Brush({kBackground, false});
    canvas.Rectangle(0, 0, width, height);

    const Layout l = Place(width, height, canvas.TextHeight());
    // A radius below one pixel skips the plane and leaves only the background and caption.
    if (l.radius >= 1) {
        const int ox = l.originX;
        const int oy = l.originY;
        const int r = l.radius;
        guard.Pen({0, kAxis});
        canvas.MoveTo(ox - r - 6, oy);
        canvas.LineTo(ox + r + 7, oy);
        canvas.MoveTo(ox, oy - r - 6);
        canvas.LineTo(ox, oy + r + 7);
        guard.Pen({0, kCircle});
        guard.Brush({kBackground, true});
        canvas.Ellipse(ox - r, oy - r, ox + r + 1, oy + r + 1);

        const double total = diagram.MagnitudeSum();
        // Σ|A| maps to the radius, so arrows that all point the same way end exactly on the
        // circle. With magnitudes 1 and 3 and radius 120, the scale is 30 pixels per unit. A zero
        // or non-finite sum gives scale 0, which collapses every arrow onto the origin.
        const double scale = total > 0.0 && std::isfinite(total) ? r / total : 0.0;
        const double barb = std::max(6.0, 0.06 * r);
        double x = ox;
        double y = oy;
        for (const PhasorDiagram::Arrow& a : diagram.Arrows()) {
            const Phasor turned = PhasorDiagram::Rotated(a.value, time);
            const double nx = x + turned.re * scale;
            // Screen y grows downwards, so the imaginary part is subtracted.
            const double ny = y - turned.im * scale;
            // Negative exciter indices and indices beyond the span count as unselected.
            const bool isSelected = a.exciter >= 0 && static_cast<std::size_t>(a.exciter) < selected.size() &&
                                    selected[static_cast<std::size_t>(a.exciter)] != 0;
            guard.Pen({isSelected ? kSelectedArrowWidth : kArrowWidth, ArrowColour(a.exciter)});
            DrawArrow(canvas, x, y, nx, ny, barb);
            x = nx;
            y = ny;
        }
        guard.Pen({kResultantWidth, kResultant});
        // The resultant starts at the origin and ends at the last head, with barbs up to 1.5 times
        // the contributions' limit.
        DrawArrow(canvas, ox, oy, x, y, barb * 1.5);
        // The state: the resultant's height, carried over to the vertical axis.
        guard.Pen({0, kProjection});
        canvas.MoveTo(Pixel(x), Pixel(y));
        canvas.LineTo(ox, Pixel(y));
    }
    guard.Pen({0, kText});
    // The caption shows `value`, the observer's computed field, not the chained sum drawn above.
    canvas.Text(4, l.textTop, Caption(value));
}

} // namespace ond
