/*
 * Shared part of the 0D and 1D views: it adopts one observer with an atomic swap and turns each
 * display mode into a painter frame, built from the target configuration and the colour scale,
 * which the concrete view's PaintSamples draws.
 */
#include "views/CProfileView.h"

#include "engine/DrawContext.h"
#include "model/Konfiguration.h"

#include <QImage>

namespace ond {

CProfileView::CProfileView(COndariumDoc& document, ViewWindow& window, std::unique_ptr<Konfiguration> target,
                           std::unique_ptr<Konfiguration> computed)
    : CAnimationView(document, window, std::move(target), std::move(computed))
{
}

Beobachter* CProfileView::AttachObserver(Beobachter* object)
{
    if (object != nullptr && Accepts(object)) {
        // The swap stores only while no observer is set, so a later or concurrent attach never
        // replaces the first; either way the caller gets whichever observer the view holds.
        Beobachter* expected = nullptr;
        observer.compare_exchange_strong(expected, object);
    }
    return GetObserver();
}

void CProfileView::Paint(Canvas& canvas, unsigned mode)
{
    ObserverPainter::Frame frame;
    // Size and time are read from the target configuration at the moment of the call.
    frame.width = targetConfig->width;
    frame.height = targetConfig->height;
    frame.mode = mode;
    frame.colourScale = colourScale;
    frame.time = targetConfig->time;
    PaintSamples(canvas, frame);
}

void CProfileView::PaintInto(DrawContext& context, unsigned mode)
{
    // A window of no area (minimised, or 0 pixels high) has no back buffer to
    // paint on.
    if (context.Image().isNull())
        return;
    Paint(context.GetCanvas(), mode);
}

} // namespace ond
