#pragma once
// The window of a point observer: the field at one point as a bar, or taken
// apart into the exciters' phasors ("Zeigerdiagramm"). Its configuration
// compares the display mode, so changing the mode recomputes the single
// sample, and with it the phasors.

#include <cstdint>
#include <vector>

#include "model/PhasorDiagram.h"
#include "views/CProfileView.h"

namespace ond {

class COndariumView0D : public CProfileView {
public:
    COndariumView0D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView0D() override;

    bool HasDisplayMode(unsigned mode) const override { return mode <= DisplayPhasorDiagram; }

    // The exciters' phasors of the last recomputation (under DrawLock()).
    const PhasorDiagram& GetPhasorDiagram() const { return phasors; }

protected:
    bool Accepts(Beobachter* object) const override;
    void PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame) override;
    void DrawPhasorDiagram(DrawContext& context) override { PaintInto(context, DisplayPhasorDiagram); }
    void OnFieldStep(FieldStep step) override;
    void OnExciterAdded(Erreger& exciter, const Konfiguration& config, bool moving) override;

private:
    // Filled along the recomputation's pass over the exciters: no pass of its own.
    PhasorDiagram phasors;
    // Selection flags by exciter position, read from the scene at each paint
    // (selecting redraws without recomputing).
    std::vector<std::uint8_t> selection;
};

} // namespace ond
