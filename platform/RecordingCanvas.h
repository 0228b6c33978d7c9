#pragma once
// A canvas that records every primitive with the pen and brush in effect, so
// tests can assert exactly what a drawing routine produced.

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace ond {

struct CanvasOp {
    enum class Kind { Line, Polyline, Ellipse, Rectangle, Arc };
    Kind kind;
    std::vector<PixelPoint> points; // Line: from, to; Polyline: all; Ellipse/Rectangle: two corners;
                                    // Arc: two corners, start, end
    Pen pen;
    Brush brush;
};

class RecordingCanvas : public Canvas {
public:
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const PixelPoint> points) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;

    const std::vector<CanvasOp>& Ops() const { return ops_; }
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    void Clear() { ops_.clear(); }

private:
    void Add(CanvasOp::Kind kind, std::vector<PixelPoint> pts);

    std::vector<CanvasOp> ops_;
    Pen pen_{1, 0};
    Brush brush_{0xFFFFFF, false};
    PixelPoint current_;
};

} // namespace ond
