#pragma once
// Point observer: measures the field at one point for the 0D view.

#include "model/Beobachter.h"
#include "model/ObjektPunkt.h"

namespace ond {

class BeobachterPunkt : public Beobachter, public ObjektPunkt {
public:
    explicit BeobachterPunkt(ScenePoint p) : ObjektPunkt(kObserverColor, kObserverSelectedColor, p.x, p.y) {}

    // Not part of the scene file.
    void Serialize(Archive&) override {}
    void Draw(Canvas& canvas, const Konfiguration2D& config) const override;
    void Draw3D(Gl3D& gl, const Konfiguration3D& config) const override;
    float Distance(ScenePoint p) const override;

    // One sample at (x, y); `config` is a Konfiguration0D.
    bool SumsFieldStrips() const override { return true; }
    std::int32_t FieldStrips(const Konfiguration& config) const override;
    void SumFieldStrip(const WaveSources& sources, std::int32_t strip, Phasor* out, const Phasor* base,
                       const Konfiguration& config) const override;
};

} // namespace ond
