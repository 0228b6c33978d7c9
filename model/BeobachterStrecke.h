#pragma once
// Segment observer: measures the field along a segment for the 1D view.

#include "model/Beobachter.h"
#include "model/Gerade.h"

namespace ond {

class BeobachterStrecke : public Beobachter, public Gerade {
public:
    BeobachterStrecke(ScenePoint p1, ScenePoint p2) : Gerade(kObserverColor, kObserverSelectedColor, 0, p1, p2) {}

    // Not part of the scene file.
    void Serialize(Archive&) override {}
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    float Distance(ScenePoint p) const override;

    // N = config.GetSampleCount() samples (config is a Konfiguration1D):
    // sample i at P1 + (i+1)·(P2 - P1)/N, so the last one lies on P2 and P1
    // itself is not sampled.
    bool SumsFieldStrips() const override { return true; }
    std::int32_t FieldStrips(const Konfiguration& config) const override;
    void SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                       const Konfiguration& config) const override;
};

} // namespace ond
