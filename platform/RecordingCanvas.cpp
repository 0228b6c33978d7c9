/*
 * Records each drawing call as an operation tagged with the pen and brush selected at that moment,
 * and draws nothing. Selecting a pen or brush records nothing; it only changes what later
 * operations carry. MoveTo likewise only moves the point that the next LineTo starts from.
 */
#include "platform/RecordingCanvas.h"

namespace ond {

Pen RecordingCanvas::SelectPen(const Pen& pen)
{
    Pen old = pen_;
    pen_ = pen;
    return old;
}

Brush RecordingCanvas::SelectBrush(const Brush& brush)
{
    Brush old = brush_;
    brush_ = brush;
    return old;
}

void RecordingCanvas::Add(CanvasOp::Kind kind, std::vector<PixelPoint> pts)
{
    ops_.push_back(CanvasOp{kind, std::move(pts), pen_, brush_, {}});
}

void RecordingCanvas::MoveTo(int x, int y) { current_ = {x, y}; }

void RecordingCanvas::LineTo(int x, int y)
{
    Add(CanvasOp::Kind::Line, {current_, {x, y}});
    current_ = {x, y};
}

void RecordingCanvas::Polyline(std::span<const PixelPoint> points)
{
    Add(CanvasOp::Kind::Polyline, {points.begin(), points.end()});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Add(CanvasOp::Kind::Ellipse, {{left, top}, {right, bottom}});
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Add(CanvasOp::Kind::Rectangle, {{left, top}, {right, bottom}});
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    Add(CanvasOp::Kind::Arc, {{left, top}, {right, bottom}, {xStart, yStart}, {xEnd, yEnd}});
}

void RecordingCanvas::Text(int x, int y, std::string_view utf8)
{
    Add(CanvasOp::Kind::Text, {{x, y}});
    // Add leaves the text empty, so the string goes onto the operation just appended.
    ops_.back().text.assign(utf8);
}

} // namespace ond
