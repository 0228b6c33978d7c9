#pragma once
// The picture of a 2D view without a window: display samples to ramp pixels
// in the back buffer, then the overlay (dragged exciters, the scene's objects,
// scale bar and wave-speed arrow). Shared by the desktop views and the
// headless renderer.

#include <memory>
#include <span>

#include "model/Types.h"

class QImage;

namespace ond {

class Canvas;
class COndariumDoc;
class Erreger;
class Konfiguration2D;
class Objekt;
class SineTable;

class FieldRenderer2D {
public:
    // Fills `image` (RGB32 or RGB16, the configuration's client size) with the
    // pixels of the configuration's display mode at its time. Images of another
    // size are filled where both overlap; an empty image is left alone.
    static void ConvertField(std::span<const DisplaySample> samples, const Konfiguration2D& config,
                             QImage& image, const SineTable& sine);

    // Everything drawn over the field, in drawing order. `ownObserver` is the
    // frame of the picture and is not drawn.
    static void DrawOverlay(Canvas& canvas, const Konfiguration2D& config,
                            std::span<const std::unique_ptr<Erreger>> movingClones, const COndariumDoc& doc,
                            const Objekt* ownObserver);

    // A bar one scene unit long (black) and an arrow as long as a crest travels
    // in one second (red), at the bottom left. The previous pen is restored.
    static void DrawScaleBar(Canvas& canvas, const Konfiguration2D& config, float frequency, float wavelength);
};

} // namespace ond
