/*
 * Implements the drawing interface with a QPainter that stays open on the caller's image for the
 * canvas's lifetime. Pen and brush are kept as plain values and turned into Qt pens and brushes on
 * each selection, and Select hands back the previous value so the caller can restore it. Boxes
 * given as left, top, right, bottom exclude their right and bottom edges, so the shapes shrink
 * Qt's rectangles by one to match.
 */
#include "platform/QtCanvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPolygon>
#include <cmath>
#include <vector>

namespace ond {

QtCanvas::QtCanvas(QImage& image) : painter_(&image)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    ApplyPen();
    ApplyBrush();
}

QtCanvas::~QtCanvas() { painter_.end(); }

void QtCanvas::ApplyPen()
{
    QPen p(ToQColor(pen_.color));
    // Qt treats width 0 as a one-pixel cosmetic pen, so widths 0 and 1 both draw single pixels.
    p.setWidth(pen_.width <= 1 ? 0 : pen_.width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(p);
}

void QtCanvas::ApplyBrush()
{
    if (brush_.hollow)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(QBrush(ToQColor(brush_.color)));
}

Pen QtCanvas::SelectPen(const Pen& pen)
{
    Pen old = pen_;
    pen_ = pen;
    ApplyPen();
    return old;
}

Brush QtCanvas::SelectBrush(const Brush& brush)
{
    Brush old = brush_;
    brush_ = brush;
    ApplyBrush();
    return old;
}

void QtCanvas::MoveTo(int x, int y) { current_ = {x, y}; }

void QtCanvas::LineTo(int x, int y)
{
    painter_.drawLine(current_.x, current_.y, x, y);
    current_ = {x, y};
}

void QtCanvas::Polyline(std::span<const PixelPoint> points)
{
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points)
        poly << QPoint(p.x, p.y);
    painter_.drawPolyline(poly);
}

// The bounding boxes exclude their right and bottom edges, as a device context does.
void QtCanvas::Ellipse(int left, int top, int right, int bottom)
{
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom)
{
    // A one-pixel outline in the fill colour cannot be told from the fill, so the box is filled
    // directly. For example, corners (10,10) and (20,20) fill pixels 10 through 19 on each axis,
    // and swapped corners give the same box.
    if (pen_.width <= 1 && !brush_.hollow && pen_.color == brush_.color) {
        painter_.fillRect(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1)),
                          ToQColor(brush_.color));
        return;
    }
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    // Screen y grows downwards; Qt's angles run counter-clockwise as seen on screen.
    const double a0 = std::atan2(-(yStart - cy), xStart - cx) * 180.0 / M_PI;
    const double a1 = std::atan2(-(yEnd - cy), xEnd - cx) * 180.0 / M_PI;
    // Adding 720 keeps the difference positive before fmod. For example, a start at 90 and an end
    // at -90 give a span of 180; equal angles give a full circle instead of nothing.
    double span = std::fmod(a1 - a0 + 720.0, 360.0);
    if (span == 0.0)
        span = 360.0;
    // Qt takes its angles in sixteenths of a degree, hence the factor 16.
    painter_.drawArc(QRect(left, top, right - left - 1, bottom - top - 1),
                     static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void QtCanvas::Text(int x, int y, std::string_view utf8)
{
    if (QGuiApplication::instance() == nullptr)
        return;
    const QFontMetrics metrics(painter_.font());
    // drawText places text by its baseline, so adding the ascent makes the given point the top
    // left of the text.
    painter_.drawText(x, y + metrics.ascent(), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int QtCanvas::TextHeight() const
{
    if (QGuiApplication::instance() == nullptr)
        return 0;
    return QFontMetrics(painter_.font()).height();
}

} // namespace ond
