#include "views/COndariumView0D.h"

#include "engine/DrawContext.h"
#include "model/BeobachterPunkt.h"
#include "model/Konfiguration.h"
#include "views/ObserverPainter.h"

#include <QImage>

namespace ond {

COndariumView0D::COndariumView0D(COndariumDoc& document, ViewWindow& win)
    : CAnimationView(document, win, std::make_unique<Konfiguration0D>(), std::make_unique<Konfiguration0D>())
{
}

COndariumView0D::~COndariumView0D() { OnDestroy(); }

Beobachter* COndariumView0D::AttachObserver(Beobachter* object)
{
    if (dynamic_cast<BeobachterPunkt*>(object) != nullptr) {
        Beobachter* expected = nullptr;
        observer.compare_exchange_strong(expected, object);
    }
    return GetObserver();
}

void COndariumView0D::Paint(Canvas& canvas, unsigned mode)
{
    ObserverPainter::Frame frame;
    frame.width = targetConfig->width;
    frame.height = targetConfig->height;
    frame.mode = mode;
    frame.colourScale = colourScale;
    frame.time = targetConfig->time;
    const DisplaySample* sample = displaySamples.empty() ? nullptr : &displaySamples.front();
    ObserverPainter::Paint0D(canvas, frame, sample, *sineTable);
}

void COndariumView0D::PaintInto(DrawContext& context, unsigned mode)
{
    // A window of no area (minimised, or 0 pixels high) has no back buffer to
    // paint on.
    if (context.Image().isNull())
        return;
    Paint(context.GetCanvas(), mode);
}

void COndariumView0D::DrawState(DrawContext& context) { PaintInto(context, DisplayState); }
void COndariumView0D::DrawAmplitude(DrawContext& context) { PaintInto(context, DisplayAmplitude); }
void COndariumView0D::DrawIntensity(DrawContext& context) { PaintInto(context, DisplayIntensity); }
void COndariumView0D::DrawPhaseShift(DrawContext& context) { PaintInto(context, DisplayPhase); }

} // namespace ond
