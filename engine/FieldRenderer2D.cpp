/*
 * Turns display samples into pixels row by row, then draws the overlay over them through a canvas.
 * ConvertField picks the 16- or 32-bit kernel from the image format and fills only the rows and
 * columns that both the grid and the image have, stepping through samples by the grid width.
 * DrawOverlay draws the moving clones first, then the document's objects under the scene lock, and
 * the scale bar last so it lies on top.
 */
#include "engine/FieldRenderer2D.h"

#include "engine/DisplayKernels.h"
#include "engine/SineTable.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "model/Konfiguration.h"
#include "platform/Canvas.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace ond {

void FieldRenderer2D::ConvertField(std::span<const DisplaySample> samples, const Konfiguration2D& config,
                                   QImage& image, const SineTable& sine)
{
    if (image.isNull() || config.width <= 0 || config.height <= 0)
        return;
    const int columns = std::min(config.width, image.width());
    const int rows = std::min(config.height, image.height());
    // Samples stay laid out by the configuration's width even when the image is narrower, so rows
    // are found with this stride and not with the columns drawn.
    const std::size_t stride = static_cast<std::size_t>(config.width);
    // A sample span shorter than width × height leaves the image as it was.
    if (samples.size() < stride * static_cast<std::size_t>(config.height))
        return;
    const int offset = StateTimeOffset(config.time);
    const unsigned mode = config.displayMode;
    const bool depth16 = image.format() == QImage::Format_RGB16;
    for (int r = 0; r < rows; ++r) {
        const DisplaySample* row = samples.data() + static_cast<std::size_t>(r) * stride;
        // The format check picks the kernel per row; any format other than RGB16 is written as
        // 32-bit pixels.
        if (depth16) {
            auto* out = reinterpret_cast<std::uint16_t*>(image.scanLine(r));
            ConvertSamples16(mode, row, out, static_cast<std::size_t>(columns), offset, sine.Data());
        } else {
            // Qt's RGB32 wants the unused top byte set.
            auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(r));
            ConvertSamples32(mode, row, out, static_cast<std::size_t>(columns), offset, sine.Data(), 0xFF000000u);
        }
    }
}

void FieldRenderer2D::DrawOverlay(Canvas& canvas, const Konfiguration2D& config,
                                  std::span<const std::unique_ptr<Erreger>> movingClones, const COndariumDoc& doc,
                                  const Objekt* ownObserver)
{
    for (const auto& clone : movingClones)
        clone->Draw(canvas, config);
    {
        // The scene lock covers only the walk over the document's objects, not the clones or the
        // scale bar.
        std::lock_guard lock(doc.SceneLock());
        for (const Objekt* object : doc.GetObjects())
            if (object != ownObserver)
                object->Draw(canvas, config);
    }
    DrawScaleBar(canvas, config, doc.GetFrequency(), doc.GetWavelength());
}

void FieldRenderer2D::DrawScaleBar(Canvas& canvas, const Konfiguration2D& config, float frequency,
                                   float wavelength)
{
    // Pixels per scene unit set both lengths below.
    const float s = config.PixelsPerUnit();
    const int h = config.height;
    CanvasStateGuard guard(canvas);

    guard.Pen(Pen{1, 0x000000});
    // The bar runs from x = 10 to 10 plus one scene unit in pixels; at 40 pixels per unit it ends
    // at 50.
    const int barEnd = ClampPixel(static_cast<double>(s + 10.0f));
    const PixelPoint bar[] = {{10, h - 15}, {10, h - 10}, {barEnd, h - 10}, {barEnd, h - 15}};
    canvas.Polyline(bar);

    guard.Pen(Pen{1, 0x0000FF});
    // Arrow length is pixels per unit × frequency × wavelength, the distance a crest covers in a
    // second; at 40 px per unit, 2 Hz and wavelength 0.5 the tip sits at 10 + 40 = 50.
    const int d = ClampPixel(static_cast<double>(s * frequency * wavelength + 10.0f));
    canvas.MoveTo(10, h - 20);
    canvas.LineTo(d, h - 20);
    // Each barb starts again at the tip, so the head is two 5-pixel strokes back from d.
    canvas.MoveTo(d, h - 20);
    canvas.LineTo(d - 5, h - 25);
    canvas.MoveTo(d, h - 20);
    canvas.LineTo(d - 5, h - 15);
}

} // namespace ond
