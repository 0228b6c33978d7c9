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
    void AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                         const AutoResetEvent& interrupt) const override;
};

} // namespace ond
