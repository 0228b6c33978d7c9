#pragma once
// Canvas that paints with QPainter into a QImage (the views' back buffer).
// Antialiasing stays off so pixels land where the integer formulas say.

#include "platform/Canvas.h"

#include <QPainter>

class QImage;

namespace ond {

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    ~QtCanvas() override;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const PixelPoint> points) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    // Text needs the application's fonts: without a QGuiApplication (the
    // headless renderer) it is left out.
    void Text(int x, int y, std::string_view utf8) override;
    int TextHeight() const override;

    static QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

private:
    void ApplyPen();
    void ApplyBrush();

    QPainter painter_;
    Pen pen_{1, 0};
    Brush brush_{0xFFFFFF, false};
    PixelPoint current_;
};

} // namespace ond
