#pragma once
// Half-circle screen: measures the field along a half circle around P1 that
// faces its apex P2, for the 1D view.

#include "model/Beobachter.h"
#include "model/Teilkreis.h"

namespace ond {

class BeobachterTeilkreis : public Beobachter, public Teilkreis {
public:
    BeobachterTeilkreis(ScenePoint centre, ScenePoint apex)
        : Teilkreis(kObserverColor, kObserverSelectedColor, centre, apex)
    {
    }

    // Not part of the scene file.
    void Serialize(Archive&) override {}
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    // |distance from P1 - radius|.
    float Distance(ScenePoint p) const override;

    // N = config.GetSampleCount() samples on the circle of radius |P2 - P1|:
    // sample i at the angle atan2(P2 - P1) - π/2 + (N-1-i)·π/N, so sample N-1
    // lies a quarter turn before the apex.
    bool SumsFieldStrips() const override { return true; }
    std::int32_t FieldStrips(const Konfiguration& config) const override;
    void SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                       const Konfiguration& config) const override;

    // Position of sample i of n.
    ScenePoint SamplePosition(std::int32_t i, std::int32_t n) const;
};

} // namespace ond
