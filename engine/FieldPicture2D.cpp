/*
 * Wraps one main-kind 2D view over a stub window of the picture's size. Each render sets the time,
 * draws, redraws and returns the view's back buffer.
 */
#include "engine/FieldPicture2D.h"

namespace ond {

FieldPicture2D::FieldPicture2D(COndariumDoc& doc, int width, int height, int depth)
    : window_(width, height, depth), view_(doc, window_, CFieldView2D::Kind::Main)
{
    // Gives the view the picture's client size before any drawing.
    view_.OnResize(width, height);
}

FieldPicture2D::~FieldPicture2D() = default;

void FieldPicture2D::SetRectangle(float x1, float y1, float x2, float y2)
{
    view_.SetShownRectangle(x1, y1, x2, y2);
}

void FieldPicture2D::SetDisplayMode(unsigned mode) { view_.SetDisplayMode(mode); }

const QImage& FieldPicture2D::Render(std::optional<float> time)
{
    view_.SetTimeOverride(time);
    view_.OnDraw();
    view_.OnUpdate(nullptr, HintRedraw, nullptr);
    return view_.GetBackBuffer();
}

} // namespace ond
