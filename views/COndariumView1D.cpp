#include "views/COndariumView1D.h"

#include "engine/DrawContext.h"
#include "model/Beobachter.h"
#include "model/Konfiguration.h"
#include "views/ObserverPainter.h"

#include <QImage>

namespace ond {

COndariumView1D::COndariumView1D(COndariumDoc& document, ViewWindow& win)
    : CAnimationView(document, win, std::make_unique<Konfiguration1D>(), std::make_unique<Konfiguration1D>())
{
}

COndariumView1D::~COndariumView1D() { OnDestroy(); }

Beobachter* COndariumView1D::AttachObserver(Beobachter* object)
{
    if (object != nullptr) {
        Beobachter* expected = nullptr;
        observer.compare_exchange_strong(expected, object);
    }
    return GetObserver();
}

void COndariumView1D::Paint(Canvas& canvas, unsigned mode)
{
    ObserverPainter::Frame frame;
    frame.width = targetConfig->width;
    frame.height = targetConfig->height;
    frame.mode = mode;
    frame.colourScale = colourScale;
    frame.time = targetConfig->time;
    ObserverPainter::Paint1D(canvas, frame, displaySamples, *sineTable);
}

void COndariumView1D::PaintInto(DrawContext& context, unsigned mode)
{
    // A window of no area (minimised, or 0 pixels high) has no back buffer to
    // paint on.
    if (context.Image().isNull())
        return;
    Paint(context.GetCanvas(), mode);
}

void COndariumView1D::DrawState(DrawContext& context) { PaintInto(context, DisplayState); }
void COndariumView1D::DrawAmplitude(DrawContext& context) { PaintInto(context, DisplayAmplitude); }
void COndariumView1D::DrawIntensity(DrawContext& context) { PaintInto(context, DisplayIntensity); }
void COndariumView1D::DrawPhaseShift(DrawContext& context) { PaintInto(context, DisplayPhase); }

} // namespace ond
