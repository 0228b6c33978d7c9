#pragma once
// A canvas that records every primitive with the pen and brush in effect, so
// tests can assert exactly what a drawing routine produced.

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace ond {

struct CanvasOp {
    enum class Kind { Line, Polyline, Ellipse, Rectangle, Arc, Text };
    Kind kind;
    std::vector<PixelPoint> points; // Line: from, to; Polyline: all; Ellipse/Rectangle: two corners;
                                    // Arc: two corners, start, end; Text: top left
    Pen pen;
    Brush brush;
    std::string text; // Text only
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
    void Text(int x, int y, std::string_view utf8) override;
    // A fixed line height, so that layouts are the same on every machine.
    int TextHeight() const override { return kTextHeight; }

    static constexpr int kTextHeight = 16;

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
