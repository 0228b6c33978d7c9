#pragma once
// Common part of the 0D and 1D windows: they adopt one observer of the kinds
// they show and paint every display mode with lines and rectangles from the
// display samples (no pixel buffer). The concrete view says which observers
// it accepts and which painter draws its samples.
//
// The concrete view calls OnDestroy in its own destructor, while its painter
// is still there for a frame that may be running.

#include "engine/CAnimationView.h"
#include "views/ObserverPainter.h"

namespace ond {

class CProfileView : public CAnimationView {
public:
    // Takes an accepted observer if the view has none yet; never replaces one.
    Beobachter* AttachObserver(Beobachter* object) override;

    // Paints the given display mode onto `canvas` as a frame would; for
    // tests and for hosts that draw themselves (under DrawLock()).
    void Paint(Canvas& canvas, unsigned mode);

protected:
    CProfileView(COndariumDoc& document, ViewWindow& window, std::unique_ptr<Konfiguration> target,
                 std::unique_ptr<Konfiguration> computed);

    virtual bool Accepts(Beobachter* object) const = 0;
    virtual void PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame) = 0;

    void DrawState(DrawContext& context) override { PaintInto(context, DisplayState); }
    void DrawAmplitude(DrawContext& context) override { PaintInto(context, DisplayAmplitude); }
    void DrawIntensity(DrawContext& context) override { PaintInto(context, DisplayIntensity); }
    void DrawPhaseShift(DrawContext& context) override { PaintInto(context, DisplayPhase); }

    void PaintInto(DrawContext& context, unsigned mode);
};

} // namespace ond
