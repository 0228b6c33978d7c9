#pragma once
// The window of a segment observer or half-circle screen: the field at one point as a bar. Its
// configuration compares the display mode, so changing the mode recomputes
// the single sample.

#include "engine/CAnimationView.h"

namespace ond {

class COndariumView1D : public CAnimationView {
public:
    COndariumView1D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView1D() override;

    // Takes a segment observer or half-circle screen if the view has none yet; never replaces one.
    Beobachter* AttachObserver(Beobachter* object) override;

    // Paints the current display mode onto `canvas` as a frame would; for
    // tests and for hosts that draw themselves (under DrawLock()).
    void Paint(Canvas& canvas, unsigned mode);

protected:
    void DrawState(DrawContext& context) override;
    void DrawAmplitude(DrawContext& context) override;
    void DrawIntensity(DrawContext& context) override;
    void DrawPhaseShift(DrawContext& context) override;

private:
    void PaintInto(DrawContext& context, unsigned mode);
};

} // namespace ond
