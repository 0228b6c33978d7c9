#pragma once
// 2D drawing surface of the views, in the style of a classic device context:
// one selected pen and one selected brush, integer pixel coordinates.
// Colours are 0x00BBGGRR values (red in the low byte) everywhere in the model;
// implementations convert at this boundary.

#include <cstdint>
#include <span>
#include <string_view>

namespace ond {

using ColorRef = std::uint32_t;

constexpr ColorRef MakeRgb(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A solid pen; width 0 draws the thinnest line (one pixel).
struct Pen {
    int width = 1;
    ColorRef color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush, or no fill at all.
struct Brush {
    ColorRef color = 0xFFFFFF;
    bool hollow = false;
    friend bool operator==(const Brush&, const Brush&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Select a new pen or brush; the previous one is returned for restoring.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;

    // Line from the current position to (x, y); the end pixel is not drawn.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(std::span<const PixelPoint> points) = 0;
    // Ellipse and rectangle inside the bounding box (left, top)-(right, bottom),
    // outlined with the pen and filled with the brush.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Arc of the ellipse in the bounding box, counter-clockwise on the screen
    // from the ray through (xStart, yStart) to the ray through (xEnd, yEnd).
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) = 0;
    // One line of UTF-8 text in the pen's colour, its box's top left corner
    // at (x, y), in the surface's standard font. Surfaces without fonts draw
    // nothing.
    virtual void Text(int /*x*/, int /*y*/, std::string_view /*utf8*/) {}
    // Height of such a line in pixels (0 where no text is drawn).
    virtual int TextHeight() const { return 0; }
};

// Selects a pen and a brush for the lifetime of the guard and restores the
// previous ones, as every drawing routine must.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas) : canvas_(canvas) {}
    void Pen(const ond::Pen& pen)
    {
        ond::Pen old = canvas_.SelectPen(pen);
        if (!penSaved_) {
            savedPen_ = old;
            penSaved_ = true;
        }
    }
    void Brush(const ond::Brush& brush)
    {
        ond::Brush old = canvas_.SelectBrush(brush);
        if (!brushSaved_) {
            savedBrush_ = old;
            brushSaved_ = true;
        }
    }
    ~CanvasStateGuard()
    {
        if (penSaved_)
            canvas_.SelectPen(savedPen_);
        if (brushSaved_)
            canvas_.SelectBrush(savedBrush_);
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& canvas_;
    ond::Pen savedPen_;
    ond::Brush savedBrush_;
    bool penSaved_ = false;
    bool brushSaved_ = false;
};

} // namespace ond
