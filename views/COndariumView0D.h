#pragma once
// The window of a point observer: the field at one point as a bar. Its
// configuration compares the display mode, so changing the mode recomputes
// the single sample.

#include "views/CProfileView.h"

namespace ond {

class COndariumView0D : public CProfileView {
public:
    COndariumView0D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView0D() override;

protected:
    bool Accepts(Beobachter* object) const override;
    void PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame) override;
};

} // namespace ond
