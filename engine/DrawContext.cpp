/*
 * Makes the canvas over the image on the first GetCanvas call and drops it in End, which ends
 * drawing on the image.
 */
#include "engine/DrawContext.h"

#include "platform/QtCanvas.h"

#include <QImage>

namespace ond {

DrawContext::DrawContext(QImage& image) : image_(image) {}

DrawContext::~DrawContext() = default;

Canvas& DrawContext::GetCanvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<QtCanvas>(image_);
    return *canvas_;
}

void DrawContext::End() { canvas_.reset(); }

} // namespace ond
