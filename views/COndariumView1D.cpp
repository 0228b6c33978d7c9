#include "views/COndariumView1D.h"

#include "engine/DrawContext.h"
#include "model/Beobachter.h"
#include "model/Konfiguration.h"
#include "views/ObserverPainter.h"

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

void COndariumView1D::DrawState(DrawContext& context) { Paint(context.GetCanvas(), DisplayState); }
void COndariumView1D::DrawAmplitude(DrawContext& context) { Paint(context.GetCanvas(), DisplayAmplitude); }
void COndariumView1D::DrawIntensity(DrawContext& context) { Paint(context.GetCanvas(), DisplayIntensity); }
void COndariumView1D::DrawPhaseShift(DrawContext& context) { Paint(context.GetCanvas(), DisplayPhase); }

} // namespace ond
