#pragma once
// The window of a segment observer or half-circle screen: the field along
// the observer as one column per pixel.

#include "views/CProfileView.h"

namespace ond {

class COndariumView1D : public CProfileView {
public:
    COndariumView1D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView1D() override;

protected:
    bool Accepts(Beobachter* object) const override;
    void PaintSamples(Canvas& canvas, const ObserverPainter::Frame& frame) override;
};

} // namespace ond
