#pragma once
// The picture of a scene's main 2D view without a window, at any size and
// section: what the headless renderer writes and what the exporters of the
// desktop program save. The view is not attached to the document, so only the
// caller's thread draws it; the field is computed once and every further
// picture (another instant, another display mode) only repaints.

#include <QImage>

#include <optional>
#include <span>

#include "engine/CFieldView2D.h"
#include "model/Types.h"
#include "platform/ViewWindow.h"

namespace ond {

class COndariumDoc;

class FieldPicture2D {
public:
    FieldPicture2D(COndariumDoc& doc, int width, int height, int depth = 32);
    ~FieldPicture2D();
    FieldPicture2D(const FieldPicture2D&) = delete;
    FieldPicture2D& operator=(const FieldPicture2D&) = delete;

    // Shows this rectangle of the plane instead of the main view's start.
    void SetRectangle(float x1, float y1, float x2, float y2);
    void SetDisplayMode(unsigned mode);

    // The picture at `time` (the document's time when none); valid until the
    // next call.
    const QImage& Render(std::optional<float> time);
    std::span<const Phasor> TotalField() const { return view_.GetTotalField(); }

private:
    StubWindow window_;
    CFieldView2D view_;
};

} // namespace ond
